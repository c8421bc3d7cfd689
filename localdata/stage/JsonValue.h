// Lenient readings of JSON values in read-only game data: a missing or unsuitable value reads as
// the type's empty value (0, false, empty text), never as an error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Vector3.h"

namespace Zorvik::Stage {

class JsonValue {
public:
    // Numbers cut toward zero; numeric text as its number; true as 1.
    static int AsInt(const nlohmann::ordered_json& node);
    static float AsFloat(const nlohmann::ordered_json& node);
    // true, non-zero numbers and the text "true" (any case).
    static bool AsBool(const nlohmann::ordered_json& node);
    // Text as is, numbers and booleans as their JSON text, anything else empty.
    static std::string AsString(const nlohmann::ordered_json& node);
    // An object with "x", "y", "z" (each read with AsFloat).
    static Engine::Vector3 AsVector3(const nlohmann::ordered_json& node);
    // The member of an object, or the null node.
    static const nlohmann::ordered_json& Member(const nlohmann::ordered_json& node, std::string_view key);
    static const nlohmann::ordered_json& Null();
};

}  // namespace Zorvik::Stage
