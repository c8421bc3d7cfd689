// Compact JSON text of the local files and lenient readings of their string values.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Zorvik::LocalData {

class JsonText {
public:
    // No spaces or line breaks, keys in insertion order, UTF-8 as is (invalid bytes replaced).
    static std::string Compact(const nlohmann::ordered_json& node);
    static Engine::Result<nlohmann::ordered_json> Parse(std::string_view text);

    // The member's text: a string as is, a number or boolean as its JSON text, anything else
    // (missing, null, object, array) as empty text.
    static std::string MemberText(const nlohmann::ordered_json& object, std::string_view key);
    // "True" or "False" with any case.
    static std::optional<bool> ParseFlag(std::string_view text);
    // The numeric value of a decimal text (sign, digits, optional fraction and exponent, cut
    // toward zero, surrounding spaces ignored); 0 for anything else or a value out of the int range.
    static int LenientInt(std::string_view text);
};

}  // namespace Zorvik::LocalData
