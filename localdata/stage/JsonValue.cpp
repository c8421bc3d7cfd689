/*
 * Reads JSON nodes leniently by falling through type checks to an empty value. Numbers for
 * AsFloat, and for AsInt when the node is not an integer, come from the shared AsDouble, while
 * AsVector3 combines Member and AsFloat. Member and Null return references, so lookups chain
 * without copying and a miss at one level stays a null node at the next.
 */
#include "localdata/stage/JsonValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Zorvik::Stage {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The number a text spells out (surrounding spaces allowed, any locale), or 0.
double TextNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so "+12" needs its sign dropped to read as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12abc" gives 0, and "inf" or "nan", which from_chars
    // does accept, are turned into 0 as well.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return 0.0;
    return value;
}

double AsDouble(const nlohmann::ordered_json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>() ? 1.0 : 0.0;
    if (node.is_string()) return TextNumber(node.get<std::string>());
    return 0.0;
}

}  // namespace

int JsonValue::AsInt(const nlohmann::ordered_json& node) {
    if (node.is_number_integer()) {
        const auto value = node.get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
        return static_cast<int>(value);
    }
    // -2.7 becomes -2 here; 3e9 does not fit an int, and casting it would be undefined, so it
    // reads as 0.
    const double value = std::trunc(AsDouble(node));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

float JsonValue::AsFloat(const nlohmann::ordered_json& node) { return static_cast<float>(AsDouble(node)); }

bool JsonValue::AsBool(const nlohmann::ordered_json& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number()) return node.get<double>() != 0.0;
    if (node.is_string()) return EqualsIgnoreCase(node.get<std::string>(), "true");
    return false;
}

std::string JsonValue::AsString(const nlohmann::ordered_json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number() || node.is_boolean()) return node.dump();
    return {};
}

Engine::Vector3 JsonValue::AsVector3(const nlohmann::ordered_json& node) {
    return {AsFloat(Member(node, "x")), AsFloat(Member(node, "y")), AsFloat(Member(node, "z"))};
}

// The result points into node or to the shared null, so node must outlive it.
const nlohmann::ordered_json& JsonValue::Member(const nlohmann::ordered_json& node, std::string_view key) {
    if (!node.is_object()) return Null();
    auto it = node.find(key);
    return it == node.end() ? Null() : *it;
}

const nlohmann::ordered_json& JsonValue::Null() {
    static const nlohmann::ordered_json null;
    return null;
}

}  // namespace Zorvik::Stage
