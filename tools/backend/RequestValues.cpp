#include "tools/backend/RequestValues.h"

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
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kMinForLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
        i += length;
        if (++characters > maxCharacters) return false;
    }
    return true;
}

std::string RequestValues::Text(const std::string& name, std::size_t maxCharacters) {
    auto raw = Raw(name);
    if (!raw) return Fail("missing field " + name), std::string();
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
    if (error_.empty()) error_ = std::move(text);
}

}  // namespace Zorvik::Backend
