// Member attribute of an enumeration value that names a type (read by EnumExtension::GetCustomType).
#pragma once

#include <typeinfo>

namespace Quillfen::Utility {

struct DataType {
    const std::type_info* value = nullptr;  // the type the member stands for

    const std::type_info& Value() const { return *value; }
    bool operator==(const DataType& other) const {
        return value == other.value || (value && other.value && *value == *other.value);
    }
};

// The attribute for type T, usable in constant member tables.
template <class T>
constexpr DataType DataTypeOf() {
    return DataType{&typeid(T)};
}

}  // namespace Quillfen::Utility
