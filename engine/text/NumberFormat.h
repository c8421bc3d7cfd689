// .NET-style number-to-text formatting in the invariant culture ('.' decimal point, ',' groups).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class NumberFormat {
public:
    // format is a standard form (a letter and up to two digits of precision) or a custom form:
    // - "" / "G" / "R": the shortest text that reads back to the same value (1800, 45.5, 0.1,
    //   1E+15); "Gn": n significant digits.
    // - "Fn" / "Nn": n decimals (default 2), correctly rounded from the exact binary value; "N"
    //   adds group separators.
    // - "Dn" (integers only): at least n digits, e.g. -5 with "D2" gives -05.
    // - custom: 0 and # digit places, one '.', ',' between places groups by thousands (right
    //   before the point it divides by 1000), '%' multiplies by 100, quoted text and \ escapes,
    //   anything else copied. A float keeps 7 significant digits and a double 15 before the
    //   format rounds its last place half away from zero: 0.125f with "0.##" gives 0.13.
    // Negative zero keeps its sign ("-0"), as .NET Core 3.0 and later do. Throws
    // std::invalid_argument for an unsupported form (sections with ';', exponents, C, E, P, X).
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(float value, std::string_view format = {});

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static std::string Format(T value, std::string_view format = {}) {
        if constexpr (std::is_signed_v<T>) {
            const bool negative = value < 0;
            const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
            return FormatInteger(negative, negative ? 0 - bits : bits, format);
        } else {
            return FormatInteger(false, static_cast<std::uint64_t>(value), format);
        }
    }

private:
    static std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format);
};

}  // namespace Engine
