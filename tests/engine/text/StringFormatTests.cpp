/*
 * Checks the text that composite patterns such as {0:D2} produce, and how wrong patterns fail.
 * Format returns a new string, while FormatTo writes the same kind of result into a string the
 * caller owns, so it is also tested for reusing that string's memory. Arguments range from numbers
 * and text to TimeSpan and DateTime, and each expected text is a literal.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/text/StringFormat.h"

namespace Engine {
namespace {

TEST(StringFormat, ItemsAndTheirFormats) {
    EXPECT_EQ(StringFormat::Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", 0, 1, 7, 250), "00:01:07.250");
    EXPECT_EQ(StringFormat::Format("{0}%", 45), "45%");
    EXPECT_EQ(StringFormat::Format("Network Error {0} : {1}", 503, "ServiceUnavailable"),
              "Network Error 503 : ServiceUnavailable");
    EXPECT_EQ(StringFormat::Format("KM/H:\n{0}", 120), "KM/H:\n120");
    EXPECT_EQ(StringFormat::Format("{0:0.##}s", 0.1375f), "0.14s");
    EXPECT_EQ(StringFormat::Format("{0}", 45.5f), "45.5");
    EXPECT_EQ(StringFormat::Format("{0}", 1800.0), "1800");
    EXPECT_EQ(StringFormat::Format(R"({0:mm\:ss\.fff})", TimeSpan::FromSeconds(83.456)), "01:23.456");
    EXPECT_EQ(StringFormat::Format("{0}", TimeSpan::FromSeconds(90)), "00:01:30");
    EXPECT_EQ(StringFormat::Format("{0:dd/MM/yyyy}", DateTime(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(StringFormat::Format("{1} {0} {1}", "a", std::string("b")), "b a b");
    EXPECT_EQ(StringFormat::Format("{0}/{1}", true, false), "True/False");
    EXPECT_EQ(StringFormat::Format("{{{0}}}", 5), "{5}");
    // A positive width pads on the left, a negative one on the right, and a width smaller than the
    // text cuts nothing: abc stays whole in width 2.
    EXPECT_EQ(StringFormat::Format("{0,5}|{0,-5}|{1,2}", 42, "abc"), "   42|42   |abc");
    EXPECT_EQ(StringFormat::Format("no items"), "no items");
    // The clock: whole seconds (at least two digits) and the millisecond part.
    for (const auto& [seconds, text] :
         {std::pair{83.456, "83.456"}, std::pair{5.007, "05.007"}, std::pair{0.0, "00.000"}}) {
        const TimeSpan t = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(StringFormat::Format("{0:D2}.{1:D3}", static_cast<int>(t.TotalSeconds()), t.Milliseconds()), text);
    }
}

TEST(StringFormat, FormattingIntoABufferReplacesItsTextAndKeepsItsStorage) {
    std::string out = "an older and much longer text than the ones that follow";
    // Each result is shorter than the starting text, so its capacity suffices and an unchanged
    // data pointer shows that nothing was reallocated.
    const char* storage = out.data();
    StringFormat::FormatTo(out, "<color=#ff0000ff>{0}</color> PTS", 219);
    EXPECT_EQ(out, "<color=#ff0000ff>219</color> PTS");
    StringFormat::FormatTo(out, "{0:D2}.{1:D3}|{2,4}", 5, 7, "ab");
    EXPECT_EQ(out, "05.007|  ab");
    StringFormat::FormatTo(out, "no items");
    EXPECT_EQ(out, "no items");
    EXPECT_EQ(out.data(), storage);
}

TEST(StringFormat, MalformedPatternsAreMisuse) {
    // {1} is well formed but fails because just one argument is passed, at index 0.
    for (const char* pattern : {"{0", "0}", "{x}", "{-1}", "{0,x}", "{}", "{1}"}) {
        EXPECT_THROW((void)StringFormat::Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

}  // namespace
}  // namespace Engine
