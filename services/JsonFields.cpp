#include "services/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Zorvik::Services {
namespace {

const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A number in invariant notation (sign, digits, point, exponent; surrounding white space
// allowed); anything else, hexadecimal and "NaN" included, is no number.
std::optional<double> ParseNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int TruncateToInt(double d) {
    if (!std::isfinite(d)) return 0;
    const double t = std::trunc(d);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

}  // namespace

int JsonFields::AsInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto v = value.is_number_unsigned() ? static_cast<double>(value.get<std::uint64_t>())
                                                  : static_cast<double>(value.get<std::int64_t>());
        return TruncateToInt(v);
    }
    if (value.is_number_float()) return TruncateToInt(value.get<double>());
    if (value.is_string()) return TruncateToInt(ParseNumber(value.get_ref<const std::string&>()).value_or(0.0));
    return 0;
}

bool JsonFields::AsBool(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s == "true" || s == "1";
    }
    return false;
}

std::optional<std::string> JsonFields::AsText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::nullopt;
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;  // objects and arrays hold no text
}

int JsonFields::ReadInt(const nlohmann::json& object, std::string_view key) {
    const auto* v = Find(object, key);
    return v ? AsInt(*v) : 0;
}

bool JsonFields::ReadBool(const nlohmann::json& object, std::string_view key) {
    const auto* v = Find(object, key);
    return v ? AsBool(*v) : false;
}

std::optional<std::string> JsonFields::ReadText(const nlohmann::json& object, std::string_view key) {
    const auto* v = Find(object, key);
    return v ? AsText(*v) : std::nullopt;
}

int JsonFields::ReadRowInt(const nlohmann::json& row, std::string_view key) {
    if (!row.is_object() && !row.is_array()) {
        throw std::invalid_argument("list element is a bare value, not an object: cannot read \"" + std::string(key) +
                                    "\"");
    }
    return ReadInt(row, key);
}

}  // namespace Zorvik::Services
