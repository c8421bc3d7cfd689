// UTF-8 reading and writing shared by text drawing, markup, stored records and the backend's checks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    struct CodePoint {
        char32_t value = 0;
        std::size_t length = 0;  // bytes taken (1..4)
    };

    // The code point starting at byte `at`; none for a malformed, cut-off, overlong, surrogate or
    // out-of-range sequence.
    static std::optional<CodePoint> DecodeAt(std::string_view text, std::size_t at);
    static bool IsValid(std::string_view text);
    // Every malformed byte becomes U+FFFD, so text from anywhere can be shown.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};

}  // namespace Engine
