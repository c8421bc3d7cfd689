#include "screens/profile/EmailAddress.h"

#include <string>

namespace Zorvik::Menu {

namespace {

bool IsLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

bool IsLocalCharacter(unsigned char c) {
    static constexpr std::string_view kPunctuation = "!#$%&'*+-/=?^_`{|}~";
    return IsLetterOrDigit(c) || kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

// Dot-separated runs, none empty, each of allowed characters.
template <class Allowed>
bool DotSeparated(std::string_view text, Allowed allowed, std::size_t maxRun) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '.') {
            if (run == 0) return false;
            run = 0;
            continue;
        }
        if (!allowed(c, i, text)) return false;
        if (++run > maxRun) return false;
    }
    return true;
}

}  // namespace

bool EmailAddress::IsPlainAddress(std::string_view text) {
    if (text.empty() || text.size() > kMaxLength) return false;
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (local.size() > kMaxLocalLength) return false;
    const bool localOk = DotSeparated(
        local, [](unsigned char c, std::size_t, std::string_view) { return IsLocalCharacter(c); }, kMaxLocalLength);
    // A hyphen may not open or close a label.
    const bool domainOk = DotSeparated(
        domain,
        [](unsigned char c, std::size_t i, std::string_view whole) {
            if (IsLetterOrDigit(c)) return true;
            if (c != '-') return false;
            const bool opens = i == 0 || whole[i - 1] == '.';
            const bool closes = i + 1 == whole.size() || whole[i + 1] == '.';
            return !opens && !closes;
        },
        kMaxLabelLength);
    return localOk && domainOk;
}

}  // namespace Zorvik::Menu
