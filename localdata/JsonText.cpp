/*
 * Reads and writes the JSON text of local records and turns member texts into flags and numbers.
 * Malformed input gives a fallback, not an exception: Parse() returns an error, MemberText() empty
 * text, ParseFlag() no value and LenientInt() 0.
 */
#include "localdata/JsonText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Zorvik::LocalData {
namespace {

// The result still points into the caller's text. The casts are needed because std::isspace is
// undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string JsonText::Compact(const nlohmann::ordered_json& node) {
    return node.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Engine::Result<nlohmann::ordered_json> JsonText::Parse(std::string_view text) {
    auto node = nlohmann::ordered_json::parse(text, nullptr, false);
    if (node.is_discarded()) return Engine::Error{"not valid JSON"};
    return node;
}

std::string JsonText::MemberText(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end()) return {};
    // Taken directly, since Compact() would add quotes and escapes.
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number() || it->is_boolean()) return Compact(*it);
    return {};
}

std::optional<bool> JsonText::ParseFlag(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

int JsonText::LenientInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign only.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text, so "12x" gives 0; isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    value = std::trunc(value);
    // Casting a double outside the int range is undefined, so this test comes first: "-7.8" ends
    // as -7, "3e9" as 0.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

}  // namespace Zorvik::LocalData
