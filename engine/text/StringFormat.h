// .NET-style composite formatting: "{0:D2}:{1:D2}", "Network Error {0} : {1}", "{0}%".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Engine {

class StringFormat {
public:
    // One argument as the composite format sees it.
    using Argument = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string, TimeSpan, DateTime>;

    // Replaces each item {index[,alignment][:format]} by argument index, formatted with
    // NumberFormat, TimeSpan::ToString or DateTime::ToString (texts ignore the format, booleans
    // read True/False); a positive alignment pads on the left, a negative one on the right.
    // "{{" and "}}" stand for braces. Throws std::invalid_argument for a malformed pattern or an
    // index without an argument (misuse by the caller).
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        std::string out;
        FormatTo(out, pattern, args...);
        return out;
    }
    // The same into out, which is replaced: a text that fits out's storage costs no allocation
    // (for texts shown anew every frame).
    template <class... Args>
    static void FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
        const std::array<Argument, sizeof...(Args)> arguments{ToArgument(args)...};
        FormatArgumentsTo(out, pattern, arguments);
    }

    static std::string FormatArguments(std::string_view pattern, std::span<const Argument> arguments);
    static void FormatArgumentsTo(std::string& out, std::string_view pattern, std::span<const Argument> arguments);

private:
    template <class T>
    static Argument ToArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::integral<T> && std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::integral<T>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, TimeSpan> ||
                             std::same_as<T, DateTime>) {
            return value;
        } else {
            return std::string(std::string_view(value));
        }
    }
};

}  // namespace Engine
