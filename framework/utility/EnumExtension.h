// Reads the member attributes (description text, DataType) of enumeration values.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "framework/utility/EnumTraits.h"

namespace Quillfen::Utility {

class EnumExtension {
public:
    // The member's description, else its name. A value without a name gives its number, as the
    // enumeration's own text form does.
    template <NamedEnum T>
    static std::string GetDescriptionValue(T value) {
        const EnumMember<T>* m = FindEnumMember(value);
        if (!m) return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        return std::string(m->description ? *m->description : m->name);
    }

    // The member's DataType attribute, or none.
    template <NamedEnum T>
    static std::optional<DataType> GetCustomType(T value) {
        const EnumMember<T>* m = FindEnumMember(value);
        if (!m) return std::nullopt;
        return m->customType;
    }
};

}  // namespace Quillfen::Utility
