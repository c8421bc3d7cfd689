#include "tools/backend/JsonText.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Zorvik::Backend::JsonText {

void AppendString(std::string& out, std::string_view text) {
    // Plain printable ASCII, which nearly every name is, goes as it is; anything else takes the
    // library's own escaping so that both paths always agree.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace Zorvik::Backend::JsonText
