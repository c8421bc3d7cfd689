/*
 * Looks a field up by name, checks its text and gives back the converted value, or 0 or an empty
 * string on failure. Raw finds the text, the typed readers check it, and their failures end in one
 * shared error text. A caller can read several fields in a row and ask Ok() once, but must ask
 * before using the values: the 0 of a failed Integer may lie outside the requested range.
 */
#include "tools/backend/RequestValues.h"

#include "engine/text/Utf8.h"

#include <httplib.h>

#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

namespace {
constexpr std::size_t kMaxIntegerDigits = 18;  // stays inside 64 bits
}  // namespace

std::optional<std::string> RequestValues::Raw(const std::string& name) const {
    if (request_.has_file(name)) return request_.get_file_value(name).content;
    if (request_.has_param(name)) return request_.get_param_value(name);
    return std::nullopt;
}

std::optional<std::int64_t> RequestValues::ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // A lone "-" is empty by now and fails here. Eighteen nines stay below 2^63 (about 9.22 *
    // 10^18), so the loop needs no overflow check; leading zeros count towards the limit.
    if (text.empty() || text.size() > kMaxIntegerDigits) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::int64_t RequestValues::Integer(const std::string& name, std::int64_t min, std::int64_t max) {
    const auto raw = Raw(name);
    if (!raw) return Fail("missing field " + name), 0;
    const auto value = ParseInteger(*raw);
    if (!value || *value < min || *value > max) return Reject(name), 0;
    return *value;
}

bool RequestValues::IsCleanText(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto cp = Engine::Utf8::DecodeAt(text, i);
        if (!cp) return false;
        // Tested on the decoded code point, because the bytes 0x80 to 0x9F also occur inside
        // ordinary UTF-8 characters.
        if (cp->value < 0x20 || (cp->value >= 0x7F && cp->value < 0xA0)) return false;
        i += cp->length;
        if (++characters > maxCharacters) return false;
    }
    return true;
}

std::string RequestValues::Text(const std::string& name, std::size_t maxCharacters) {
    auto raw = Raw(name);
    if (!raw) return Fail("missing field " + name), std::string();
    // IsCleanText accepts empty text, so emptiness is refused here.
    if (raw->empty() || !IsCleanText(*raw, maxCharacters)) return Reject(name), std::string();
    return std::move(*raw);
}

std::int64_t RequestValues::Span(const std::string& name) {
    const auto raw = Raw(name);
    if (!raw) return Fail("missing field " + name), 0;
    const auto value = TimeText::ParseSpan(*raw);
    if (!value) return Reject(name), 0;
    return *value;
}

std::string RequestValues::DateTime(const std::string& name) {
    const auto raw = Raw(name);
    if (!raw) return Fail("missing field " + name), std::string();
    auto value = TimeText::NormalizeDateTime(*raw);
    if (!value) return Reject(name), std::string();
    return std::move(*value);
}

void RequestValues::Reject(const std::string& name) { Fail("invalid value of " + name); }

void RequestValues::Fail(std::string text) {
    // Keeps the first failure; later ones are dropped.
    if (error_.empty()) error_ = std::move(text);
}

}  // namespace Zorvik::Backend
