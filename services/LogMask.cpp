#include "services/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Zorvik::Services {
namespace {

// JSON keys whose string values are secrets (compared without regard to case).
constexpr std::array<std::string_view, 10> kSecretKeys = {"token",        "id_token", "idtoken",   "refresh_token",
                                                          "access_token", "code",     "auth_code", "email",
                                                          "password",     "signature"};

bool IsSecretKey(std::string_view key) {
    return std::any_of(kSecretKeys.begin(), kSecretKeys.end(), [&](std::string_view k) {
        return k.size() == key.size() && std::equal(k.begin(), k.end(), key.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

bool IsLocalPartChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }
bool IsBase64UrlChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// "key": "value" -> "key": "***" for secret keys.
std::string MaskSecretValues(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        // A quoted string: find its end, honouring escapes.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"') end += (text[end] == '\\') ? 2 : 1;
        if (end >= text.size()) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view key = text.substr(i + 1, end - i - 1);
        out.append(text.substr(i, end - i + 1));
        i = end + 1;
        std::size_t j = i;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j >= text.size() || text[j] != ':' || !IsSecretKey(key)) continue;
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j >= text.size() || text[j] != '"') continue;
        std::size_t valueEnd = j + 1;
        while (valueEnd < text.size() && text[valueEnd] != '"') valueEnd += (text[valueEnd] == '\\') ? 2 : 1;
        out.append(text.substr(i, j - i));
        out += '"';
        out.append(LogMask::Mask);
        out += '"';
        i = std::min(valueEnd + 1, text.size());
    }
    return out;
}

// local@domain.tld -> ***
std::string MaskEmailAddresses(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        if (at < copied) continue;
        std::size_t start = at;
        while (start > copied && IsLocalPartChar(text[start - 1])) --start;
        std::size_t end = at + 1;
        while (end < text.size() && IsDomainChar(text[end])) ++end;
        while (end > at + 1 && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
        const std::string_view domain(text.data() + at + 1, end - at - 1);
        if (start == at || domain.find('.') == std::string_view::npos) continue;
        out.append(text, copied, start - copied);
        out.append(LogMask::Mask);
        copied = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// header.payload.signature in base64url, each part at least 8 characters -> ***
std::string MaskTokens(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsBase64UrlChar(text[i]) || (i > 0 && IsBase64UrlChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        int parts = 0;
        bool longEnough = true;
        while (true) {
            const std::size_t partStart = j;
            while (j < text.size() && IsBase64UrlChar(text[j])) ++j;
            longEnough = longEnough && (j - partStart) >= 8;
            ++parts;
            if (parts == 3 || j >= text.size() || text[j] != '.') break;
            ++j;
        }
        if (parts == 3 && longEnough) {
            out.append(LogMask::Mask);
            i = j;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::string LogMask::Text(std::string_view text) { return MaskTokens(MaskEmailAddresses(MaskSecretValues(text))); }

}  // namespace Zorvik::Services
