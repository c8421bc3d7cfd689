/*
 * Checks which byte sequences count as valid UTF-8, that decoding swaps malformed bytes for U+FFFD
 * instead of failing, and that encoding restores well-formed text.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8Test, ValidityTable) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"Bandung Easy", true},
        {"\xC3\xBC", true},           // ü
        {"\xF0\x9F\x9A\x97", true},   // a car, four bytes
        {"\xC3", false},              // cut off
        {"\xC0\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\x80", false},              // lone continuation byte
        {"ok\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << ::testing::PrintToString(c.text);
}

TEST(Utf8Test, DecodeReplacesEachMalformedByteAndEncodeRoundTrips) {
    // The literal is split because a hex escape takes in following hex digits, and b is one.
    EXPECT_EQ(Utf8::Decode("a\xC3\xBC\xFF"
                           "b"),
              (std::u32string{U'a', U'\u00FC', U'\uFFFD', U'b'}));
    // Both bytes of the overlong form are malformed, so two replacement characters come out, not
    // one.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
    const std::string mixed = "Rp 5.000 \xE2\x80\x94 \xF0\x9F\x9A\x97";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(mixed)), mixed);
}

}  // namespace
}  // namespace Engine
