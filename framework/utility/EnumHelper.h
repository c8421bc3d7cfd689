// Conversions between enumeration values and their names over the enumeration's name table.
// EnumHelper<T> caches text-to-value lookups per type; EnumHelper<> holds the untyped helpers.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Result.h"
#include "framework/utility/EnumTraits.h"
#include "framework/utility/OrdinalIgnoreCaseLess.h"

namespace Quillfen::Utility {

template <class T = void>
class EnumHelper {
public:
    static_assert(NamedEnum<T>, "EnumHelper needs an EnumTraits specialisation for the type");

    using DictType = std::map<std::string, T, OrdinalIgnoreCaseLess>;

    // Name (case ignored) to value; starts with every name of T, grows with converted texts.
    static DictType& Dict() {
        static DictType dict = [] {
            DictType d;
            for (const EnumMember<T>& m : EnumMembers<T>()) d.emplace(std::string(m.name), m.value);
            return d;
        }();
        return dict;
    }

    // A value name (case ignored) or a plain decimal number; anything else fails and is not kept.
    static Engine::Result<T> Convert(std::string_view text) {
        DictType& dict = Dict();
        if (auto it = dict.find(text); it != dict.end()) return it->second;
        std::optional<T> parsed = Parse(text);
        if (!parsed) return Engine::Error{"Requested value '" + std::string(text) + "' was not found."};
        dict.emplace(std::string(text), *parsed);
        return *parsed;
    }

    // The exact, case-sensitive parse: a member name, or an optionally signed decimal number
    // that fits the underlying type.
    static std::optional<T> Parse(std::string_view text) {
        for (const EnumMember<T>& m : EnumMembers<T>()) {
            if (m.name == text) return m.value;
        }
        using U = std::underlying_type_t<T>;
        std::string_view digits = text;
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty()) return std::nullopt;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        // Parse with the sign attached so the most negative value still fits.
        std::string signedText;
        signedText.reserve(digits.size() + 1);
        if (negative) signedText.push_back('-');
        signedText.append(digits);
        U number{};
        const char* first = signedText.data();
        const char* last = first + signedText.size();
        if constexpr (std::is_unsigned_v<U>) {
            if (negative) {
                // "-0" is zero; any other negative number is out of range.
                if (digits.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
                return static_cast<T>(0);
            }
        }
        auto [end, ec] = std::from_chars(first, last, number);
        if (ec != std::errc{} || end != last) return std::nullopt;
        return static_cast<T>(number);
    }
};

template <>
class EnumHelper<void> {
public:
    // The value's name, or none when the value has no name.
    template <NamedEnum T>
    static std::optional<std::string_view> GetName(T value) {
        if (const EnumMember<T>* m = FindEnumMember(value)) return m->name;
        return std::nullopt;
    }
};

}  // namespace Quillfen::Utility
