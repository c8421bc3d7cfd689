// Name table of an enumeration: each enumeration the helpers serve specialises EnumTraits with a
// constant array `members` of its values, names and member attributes, in declaration order.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "framework/utility/DataType.h"

namespace Quillfen::Utility {

template <class T>
struct EnumMember {
    T value;                                                     // the member's value
    std::string_view name;                                       // its name, as declared
    std::optional<std::string_view> description = std::nullopt;  // description attribute, when present
    std::optional<DataType> customType = std::nullopt;           // DataType attribute, when present
};

// Specialise for each enumeration: `static constexpr std::array<EnumMember<E>, N> members{...};`
template <class T>
struct EnumTraits;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    {std::span<const EnumMember<T>>(EnumTraits<T>::members)};
};

template <NamedEnum T>
constexpr std::span<const EnumMember<T>> EnumMembers() {
    return std::span<const EnumMember<T>>(EnumTraits<T>::members);
}

// The first member with the value, or null when the value has no name.
template <NamedEnum T>
constexpr const EnumMember<T>* FindEnumMember(T value) {
    for (const EnumMember<T>& m : EnumMembers<T>()) {
        if (m.value == value) return &m;
    }
    return nullptr;
}

}  // namespace Quillfen::Utility
