// Lenient reading of server JSON into record fields: numbers may come as text, fractions are cut
// toward zero, null and missing keys leave the field empty (0, false or absent text).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Zorvik::Services {

class JsonFields {
public:
    // From a JSON object; an element that is no object (an array, a bare value) reads as one
    // without keys.
    static int ReadInt(const nlohmann::json& object, std::string_view key);
    static bool ReadBool(const nlohmann::json& object, std::string_view key);
    // A string as it is; a number or boolean in its JSON text form; null or missing: absent.
    static std::optional<std::string> ReadText(const nlohmann::json& object, std::string_view key);

    // An integer of a list row: a row that is a bare value (number, text, true, false or null)
    // fails the read (std::invalid_argument); an array reads like an object without keys.
    static int ReadRowInt(const nlohmann::json& row, std::string_view key);

    // The same rules for one value.
    static int AsInt(const nlohmann::json& value);
    static bool AsBool(const nlohmann::json& value);
    static std::optional<std::string> AsText(const nlohmann::json& value);
};

}  // namespace Zorvik::Services
