// Our own check of an e-mail address as a player types it into a form: one plain address
// ("rina@example.com"), nothing around it. A display name, angle brackets, spaces (also leading or
// trailing), comments or several addresses are refused.
#pragma once

#include <string_view>

namespace Zorvik::Menu {

class EmailAddress {
public:
    EmailAddress() = delete;

    static constexpr std::size_t kMaxLength = 254;      // whole address (bytes)
    static constexpr std::size_t kMaxLocalLength = 64;  // before the "@" (bytes)
    static constexpr std::size_t kMaxLabelLength = 63;  // one domain label (bytes)

    // Whether text is exactly one address: a local part of letters, digits, the punctuation
    // !#$%&'*+-/=?^_`{|}~ and single dots inside, an "@", and a domain of dot-separated labels of
    // letters, digits and inner hyphens. Bytes beyond ASCII count as letters (international names).
    static bool IsPlainAddress(std::string_view text);
};

}  // namespace Zorvik::Menu
