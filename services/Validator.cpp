/*
 * Checks user-typed texts by turning the UTF-8 input into UTF-16 code units and running a fixed
 * series of tests on them. The small Fails helpers answer true when a text breaks their rule, and
 * each validator returns the state of the first test that fails. The order of the tests therefore
 * decides which message a text with several faults gets. Apart from one locale handle made on
 * first need, nothing is kept between calls.
 */
#include "services/Validator.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zorvik::Services {
namespace {

using State = NameInvalidState;

// The text as UTF-16 code units (invalid UTF-8 bytes become U+FFFD).
std::u16string Utf16(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // These defaults stand unless a complete, valid sequence is decoded below: one replacement
        // character for one consumed byte.
        char32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b >> 5) == 0x6 || (b >> 4) == 0xE || (b >> 3) == 0x1E) {
            length = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
            char32_t value = b & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            // Checked before the loop, so a sequence cut off by the end of the text is never read
            // past that end.
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto c = static_cast<unsigned char>(text[i + k]);
                valid = (c >> 6) == 0x2;
                value = (value << 6) | (c & 0x3F);
            }
            // Refuses overlong forms: the bytes C0 80 decode to 0, which is below the 0x80 a
            // two-byte sequence must reach.
            const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            if (valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                cp = value;
            } else {
                // Only the lead byte is given up, and the bytes after it are tried again. E2 82
                // followed by "A" gives two U+FFFD and then "A", so the letter is not swallowed.
                length = 1;
            }
        }
        i += length;
        if (cp >= 0x10000) {
            // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and
            // DE00. Such a character counts as two in every length test.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool IsLetterOrDigit(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (IsSurrogate(c)) return false;  // a lone code unit of a pair is neither
    // Made once and kept for the life of the process, so the answer does not depend on the locale
    // the program runs in. If it cannot be made, every character beyond ASCII counts as neither
    // letter nor digit.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return unicode != static_cast<locale_t>(0) && iswalnum_l(static_cast<wint_t>(c), unicode) != 0;
}

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsAsciiDigit(char16_t c) { return c >= '0' && c <= '9'; }

// The set allowed in descriptions: ASCII letters and digits, line feed, carriage return, space and
// ! @ # $ % ^ & * ( ) _ - = + . , / ? ; :
bool IsDescriptionChar(char16_t c) {
    static constexpr std::u16string_view kMarks = u"\n\r!@#$%^&*()_-=+.,/?;: ";
    return IsAsciiLetterOrDigit(c) || kMarks.find(c) != std::u16string_view::npos;
}

// False for an empty text, which is why an empty description passes.
template <class Test>
bool Any(const std::u16string& text, Test test) {
    return std::any_of(text.begin(), text.end(), test);
}

// Accepts any white space, not just the plain space, so a tab gets through here and is caught by
// FailsEnglishAlphabet.
bool FailsLetterDigitOrSpace(const std::u16string& t) {
    return Any(t, [](char16_t c) { return !IsLetterOrDigit(c) && !IsWhiteSpace(c); });
}
bool FailsEnglishAlphabet(const std::u16string& t) {
    return Any(t, [](char16_t c) { return !IsAsciiLetterOrDigit(c) && c != u' '; });
}
bool FailsDigits(const std::u16string& t) {
    return Any(t, [](char16_t c) { return !IsAsciiDigit(c); });
}
// Looks at positions 0 to 2 only: "ab cd" is caught, "abc d" is not. substr shortens itself on
// texts with fewer than three units.
bool SpaceInFirstThree(const std::u16string& t) { return t.substr(0, 3).find(u' ') != std::u16string::npos; }

}  // namespace

NameInvalidState Validator::ValidateName(Text name) {
    if (!name || name->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*name);
    if (t.size() < 3 || t.size() > 16) return State::LengthNotSuitable;
    // Tested before the first three units, so "a  b" is reported as SubsequentSpaces and not as
    // ContainSpace.
    if (t.find(u"  ") != std::u16string::npos) return State::SubsequentSpaces;
    if (SpaceInFirstThree(t)) return State::ContainSpace;
    // Must come before the English test, which refuses everything this one refuses and would hide
    // its state. "Jos!" ends here, while "José" passes and is reported as
    // ContainNotEnglishAlphabet.
    if (FailsLetterDigitOrSpace(t)) return State::ContainNotAlphaNumeric;
    if (FailsEnglishAlphabet(t)) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

NameInvalidState Validator::ValidateEsportName(Text name) {
    if (!name || name->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*name);
    if (t.size() < 3 || t.size() > 24) return State::LengthNotSuitable;
    if (t.find(u"  ") != std::u16string::npos) return State::SubsequentSpaces;
    if (SpaceInFirstThree(t)) return State::ContainSpace;
    // Two single spaces allow three words: "one two three" passes, "one two three four" does not.
    if (std::count(t.begin(), t.end(), u' ') > 2) return State::WordCountNotSuitable;
    if (FailsLetterDigitOrSpace(t)) return State::ContainNotAlphaNumeric;
    if (FailsEnglishAlphabet(t)) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

// There is no upper length limit. A plain space anywhere gives ContainSpace, but a tab falls
// through to ContainNotEnglishAlphabet.
NameInvalidState Validator::ValidateRedemCode(Text code) {
    if (!code || code->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*code);
    if (t.size() < 3) return State::LengthNotSuitable;
    if (t.find(u' ') != std::u16string::npos) return State::ContainSpace;
    if (FailsLetterDigitOrSpace(t)) return State::ContainNotAlphaNumeric;
    if (FailsEnglishAlphabet(t)) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

// Absent and empty texts are valid, and exactly 512 units still pass.
NameInvalidState Validator::ValidateDescription(Text description) {
    const std::u16string t = Utf16(description.value_or(std::string_view()));
    if (t.size() > 512) return State::LengthNotSuitable;
    if (Any(t, [](char16_t c) { return !IsDescriptionChar(c); })) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

// Uses the character set of ValidateDescription without its length limit.
NameInvalidState Validator::ValidateCommonAlphaNumeric(Text note) {
    const std::u16string t = Utf16(note.value_or(std::string_view()));
    if (Any(t, [](char16_t c) { return !IsDescriptionChar(c); })) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

NameInvalidState Validator::ValidateGuildInitial(Text initial) {
    if (!initial || initial->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*initial);
    if (t.size() != 3 && t.size() != 4) return State::LengthNotSuitable;
    if (FailsEnglishAlphabet(t)) return State::ContainNotEnglishAlphabet;
    // After the test above, only a plain space can still fail here: "AB C" gives
    // ContainNotAlphaNumeric, while "AB!" has already given ContainNotEnglishAlphabet.
    if (Any(t, [](char16_t c) { return !IsLetterOrDigit(c); })) return State::ContainNotAlphaNumeric;
    return State::NameValid;
}

namespace {

// lengthFails gets the number of UTF-16 units and answers true to refuse it. Length is judged
// before content, so a text that is both too long and not numeric is reported for its length.
NameInvalidState ValidateDigits(Validator::Text id, auto lengthFails) {
    if (!id || id->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*id);
    if (lengthFails(t.size())) return State::LengthNotSuitable;
    if (FailsDigits(t)) return State::ContainLetter;
    return State::NameValid;
}

}  // namespace

NameInvalidState Validator::ValidateResidenceID(Text id) {
    return ValidateDigits(id, [](std::size_t n) { return n != 16; });
}

NameInvalidState Validator::ValidateDriverLicense(Text id) {
    return ValidateDigits(id, [](std::size_t n) { return n != 12; });
}

// Only an upper limit applies, so a single digit is accepted.
NameInvalidState Validator::ValidateStudentID(Text id) {
    return ValidateDigits(id, [](std::size_t n) { return n > 16; });
}

// At least 8 ASCII letters or digits with no upper limit; a space is refused too.
NameInvalidState Validator::ValidatePassport(Text id) {
    if (!id || id->empty()) return State::NameEmpty;
    const std::u16string t = Utf16(*id);
    if (t.size() < 8) return State::LengthNotSuitable;
    if (Any(t, [](char16_t c) { return !IsAsciiLetterOrDigit(c); })) return State::ContainNotEnglishAlphabet;
    return State::NameValid;
}

// Takes 1 to 11 digits; a leading "+" gives ContainLetter.
NameInvalidState Validator::ValidatePhoneNumber(Text number) {
    return ValidateDigits(number, [](std::size_t n) { return n > 11; });
}

}  // namespace Zorvik::Services
