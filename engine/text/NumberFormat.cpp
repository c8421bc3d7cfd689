/*
 * Turns numbers into text, mostly by way of Decimal, a digit string with a decimal exponent, so
 * that rounding and layout work on characters instead of binary values. The public calls let
 * ParseStandard decide whether the format is a letter with a precision, and what it rejects goes
 * to Custom. Floating-point digits come from std::to_chars and integer digits from std::to_string;
 * General or Custom then lays the Decimal out. The F and N forms skip Decimal and reshape plain
 * fixed text in FixedForm. No state survives a call, and a form without support ends in
 * std::invalid_argument.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

// A number as significant decimal digits: value = 0.d1d2d3... x 10^scale.
struct Decimal {
    bool negative = false;
    bool floating = false;  // floating-point values keep the sign of zero
    std::string digits;     // no leading or trailing zeros; empty for zero
    // Where the decimal point sits, counted from the first digit: 123.45 is "12345" with scale 3,
    // and 0.0012 is "12" with scale -2.
    int scale = 0;
};

// Significant digits kept before a custom format does its own rounding. Fifteen hide binary noise:
// 0.30000000000000004, the double sum of 0.1 and 0.2, shrinks to the single digit 3.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Smallest digit limit handed to General when no precision is given. With 15, 1e14 has scale 15
// and prints in full, while 1e15 has scale 16 and prints as 1E+15.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

// Removes outer zeros without changing the value. Each leading zero dropped lowers scale by one,
// so "0012" with scale 2 becomes "12" with scale 0. All zeros collapse to empty digits; the sign
// is left as it was.
void Normalize(Decimal& d) {
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Reads the digits and exponent of to_chars' scientific output ("-1.2345e+02").
Decimal FromScientific(std::string_view text, bool floating) {
    Decimal d;
    d.floating = floating;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    int exponent = 0;
    // std::from_chars accepts a leading minus but no plus, so a plus is stepped over: "e+02" is
    // read from its 0, "e-05" from its minus.
    if (i < text.size())
        std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // 1.2345e+02 becomes 0.12345 x 10^3.
    d.scale = exponent + 1;
    Normalize(d);
    return d;
}

// significantDigits 0 asks for the shortest text that reads back to the same value.
template <class T>
Decimal FromFloating(T value, int significantDigits) {
    char buffer[64];
    // The precision of scientific output counts the digits after the point. One more stands before
    // it, so n significant digits need n - 1.
    const std::to_chars_result r =
        significantDigits > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal d = FromScientific(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)), true);
    d.negative = std::signbit(value);
    return d;
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Keeps the digits before position pos (counted from the first digit), rounding half away from
// zero on the next one.
void RoundHalfUp(Decimal& d, int pos) {
    // pos can be negative when the value lies well below the last place shown. Nothing is kept
    // then, and the result is zero.
    int i = 0;
    const int n = static_cast<int>(d.digits.size());
    while (i < pos && i < n) ++i;
    // A nine that would be raised is dropped and the carry moves left: "1996" with scale 4, cut to
    // 3 digits, becomes "2" with the same scale, which is 2000. Dropping the nines also keeps the
    // digits free of trailing zeros.
    if (i == pos && i < n && d.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && d.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++d.digits[static_cast<size_t>(i - 1)];
        } else {
            // The carry ran past the first digit, so the value becomes the next power of ten:
            // "996" with scale 1, cut to 2 digits, turns from 9.96 into "1" with scale 2, which is
            // 10.
            ++d.scale;
            d.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d.digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    d.digits.resize(static_cast<size_t>(std::max(i, 0)));
    if (d.digits.empty()) {
        d.scale = 0;
        // Integers have no negative zero, so one that rounds to nothing loses its sign.
        if (!d.floating) d.negative = false;
    }
}

// No format at all means the general one.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    // A standard form is one ASCII letter with at most two digits. Returning false sends the
    // format to Custom, as happens for "0.00" and "D100". A precision of -1 means that none was
    // given, which F and N treat differently from an explicit 0.
    if (format.size() > 3) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') return false;
            precision = precision * 10 + (digit - '0');
        }
    }
    letter = c;
    return true;
}

[[noreturn]] void Unsupported(std::string_view format) {
    throw std::invalid_argument("unsupported number format: " + std::string(format));
}

std::string General(const Decimal& d, int maxDigits, char exponentChar) {
    std::string out;
    if (d.negative) out += '-';
    int digPos = d.scale;
    bool scientific = false;
    if (!d.digits.empty() && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t next = 0;
    if (digPos > 0) {
        do {
            // Integer places beyond the last digit are filled with zeros: "18" with scale 4 prints
            // as 1800.
            out += next < d.digits.size() ? d.digits[next++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (next < d.digits.size() || digPos < 0) {
        out += '.';
        // A negative scale is the number of zeros between the point and the first digit: "12" with
        // scale -2 prints as 0.0012.
        for (; digPos < 0; ++digPos) out += '0';
        out.append(d.digits, next);
    }
    if (scientific) {
        const int exponent = d.scale - 1;
        out += exponentChar;
        out += exponent < 0 ? '-' : '+';
        const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (e.size() < 2) out += '0';
        out += e;
    }
    return out;
}

// A comma follows a digit when a non-zero multiple of three digits comes after it. In 1234567 that
// holds after the 1 (six left) and after the 4 (three left).
std::string Group(std::string_view integerDigits) {
    std::string out;
    const size_t n = integerDigits.size();
    for (size_t i = 0; i < n; ++i) {
        out += integerDigits[i];
        const size_t remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out;
}

// "-1234.50" (to_chars fixed output or integer digits) in the F or N form.
std::string FixedForm(std::string_view text, bool grouped) {
    std::string out;
    // The sign has to come off before grouping, since Group counts characters and would turn
    // "-123" into "-,123".
    if (!text.empty() && text[0] == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    out += grouped ? Group(integerPart) : std::string(integerPart);
    if (point != std::string_view::npos) out += text.substr(point);
    return out;
}

// The .NET custom numeric format over a Decimal.
std::string Custom(Decimal number, std::string_view format) {
    // First pass: where the digit places, the point, the groups and the scaling are.
    int digitCount = 0;
    // Positions here count digit places, not characters. decimalPos is the number of places before
    // the first point; firstDigit and lastDigit enclose the '0' places, which force a digit where
    // '#' does not. "#,##0.0#" has 6 places and yields decimalPos 4, firstDigit 3 and lastDigit 5.
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    int scaleAdjust = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Whether a comma groups or divides depends on the places that follow, so its
                // position is only noted here. Commas at the same position add up. A comma at a
                // new position shows that the earlier one stood between places, which turns
                // grouping on.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(ch, i + 1);
                if (close == std::string_view::npos) Unsupported(format);
                // Quoted text is skipped so that a 0 or % inside it counts neither as a place nor
                // as scaling. The second pass relies on this check and looks up the same closing
                // quote without testing the result.
                i = close;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) Unsupported(format);
                ++i;
                break;
            case ';':
                Unsupported(format);
            case 'E':
            case 'e':
                // An E is taken for an exponent only before 0, +0 or -0. Elsewhere it is copied
                // like other text.
                if (i + 1 < format.size() &&
                    (format[i + 1] == '0' || ((format[i + 1] == '+' || format[i + 1] == '-') && i + 2 < format.size() &&
                                              format[i + 2] == '0'))) {
                    Unsupported(format);
                }
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // Commas directly before the point, or at the end of the places, divide by 1000 each.
        // "0,," has thousandPos 1, equal to decimalPos, and thousandCount 2, so scale drops by 6
        // and 12000000 prints as 12.
        if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
        else thousandSeps = true;
    }

    if (!number.digits.empty()) {
        number.scale += scaleAdjust;
        // The digits to keep are those before the point plus the fraction places. 0.125 has scale
        // 0 and "0.##" has 3 places, 1 of them before the point, so 2 digits stay and the result
        // is 0.13. Percent and comma scaling must be applied first because it moves the point.
        RoundHalfUp(number, number.scale + digitCount - decimalPos);
    } else {
        if (!number.floating) number.negative = false;
        number.scale = 0;
    }

    const int intPlaces = decimalPos;                                          // digit places before the point
    const int minInt = firstDigit < decimalPos ? decimalPos - firstDigit : 0;  // places from the first '0' to the point
    const int minFrac = lastDigit > decimalPos ? lastDigit - decimalPos : 0;   // places up to the last '0' after it

    // The number's digits either side of the point, padded to the minimum counts.
    std::string integerDigits;
    std::string fractionDigits;
    const int scale = number.scale;
    const int count = static_cast<int>(number.digits.size());
    // scale splits the digits: "12" with scale 4 gives the integer part 1200, and "12" with scale
    // -2 gives the fraction 0012. Below 1 the integer part stays empty unless a '0' place pads it,
    // so "#.##" shows 0.5 as .5.
    if (scale > 0) {
        integerDigits = number.digits.substr(0, static_cast<size_t>(std::min(scale, count)));
        integerDigits.append(static_cast<size_t>(std::max(scale - count, 0)), '0');
        if (count > scale) fractionDigits = number.digits.substr(static_cast<size_t>(scale));
    } else if (count > 0) {
        fractionDigits = std::string(static_cast<size_t>(-scale), '0') + number.digits;
    }
    if (static_cast<int>(integerDigits.size()) < minInt) {
        integerDigits.insert(0, static_cast<size_t>(minInt) - integerDigits.size(), '0');
    }
    if (static_cast<int>(fractionDigits.size()) < minFrac) {
        fractionDigits.append(static_cast<size_t>(minFrac) - fractionDigits.size(), '0');
    }

    const int n = static_cast<int>(integerDigits.size());
    std::string out;
    // Writes the integer digits at positions from..to (1 = units), with group separators.
    auto writeIntegerDigits = [&](int from, int to) {
        for (int position = from; position >= to; --position) {
            // Digits are stored highest place first, so position p is found at index n - p.
            out += integerDigits[static_cast<size_t>(n - position)];
            if (thousandSeps && position > 1 && (position - 1) % 3 == 0) out += ',';
        }
    };
    int intPlace = 0;   // integer places written so far
    int fracPlace = 0;  // fraction places written so far
    bool pointSeen = false;
    bool integerWritten = false;
    // Without any place before the point the integer digits go right before it.
    auto writeBareInteger = [&]() {
        // A format such as ".00" has no integer place, yet 12.5 has to print as 12.50. The flag
        // stops the integer digits from being written again at each fraction place.
        if (intPlaces == 0 && !integerWritten) {
            writeIntegerDigits(n, 1);
            integerWritten = true;
        }
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        switch (ch) {
            case '#':
            case '0':
                if (!pointSeen && intPlace < intPlaces) {
                    const int position = intPlaces - intPlace;  // 1 = units
                    // The first place also takes the digits that have no place of their own, so
                    // 1234 with "0" prints whole. Later places write one digit each, which lets
                    // text fall inside the number: 1234 with "00-00" gives 12-34. A place beyond
                    // the number's length writes nothing.
                    if (intPlace == 0 && n > position) writeIntegerDigits(n, position);
                    else if (position <= n) writeIntegerDigits(position, position);
                    integerWritten = true;
                    ++intPlace;
                } else {
                    writeBareInteger();
                    if (fracPlace < static_cast<int>(fractionDigits.size()))
                        out += fractionDigits[static_cast<size_t>(fracPlace)];
                    ++fracPlace;
                }
                break;
            case '.':
                if (pointSeen) break;
                pointSeen = true;
                writeBareInteger();
                // The point depends on digits being left after rounding and padding: 3 with "0.##"
                // prints as 3, without a trailing point.
                if (!fractionDigits.empty()) out += '.';
                break;
            case ',':
                break;
            case '%':
                out += '%';
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(ch, i + 1);
                out.append(format.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case '\\':
                out += format[++i];
                break;
            default:
                out += ch;
                break;
        }
    }
    // The sign goes in front of everything, literal text included: -5 with "(0)" gives -(5). Empty
    // output, such as zero with "#", gets no sign.
    if (number.negative && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

template <class T>
std::string FormatFloating(T value, std::string_view format, int customDigits, int generalDigits) {
    // NaN and the infinities have no digits to lay out, so they return before the format is looked
    // at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) return Custom(FromFloating(value, customDigits), format);
    switch (letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            if (precision > 0 && letter != 'R' && letter != 'r') {
                return General(FromFloating(value, precision), precision, letter == 'g' ? 'e' : 'E');
            }
            const Decimal d = FromFloating(value, 0);
            // The limit grows with the digit count, so a double that needs 17 digits, 16 of them
            // before the point, still prints in plain notation.
            return General(d, std::max(static_cast<int>(d.digits.size()), generalDigits),
                           letter == 'g' || letter == 'r' ? 'e' : 'E');
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            char buffer[512];
            // Rounding starts from the exact binary value here, not from a shortened Decimal.
            // 1.005 is stored slightly below that, so "F2" gives 1.00, while the custom "0.00"
            // first reduces it to 15 digits and gives 1.01.
            const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                         std::chars_format::fixed, precision < 0 ? 2 : precision);
            if (r.ec != std::errc()) Unsupported(format);
            return FixedForm(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)),
                             letter == 'N' || letter == 'n');
        }
        default:
            Unsupported(format);
    }
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatFloating(value, format, kDoubleCustomDigits, kDoubleGeneralDigits);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatCustomDigits, kFloatGeneralDigits);
}

// Sign and magnitude arrive apart because the magnitude of the lowest 64-bit integer does not fit
// a signed type.
std::string NumberFormat::FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) return Custom(FromInteger(negative, magnitude), format);
    const std::string sign = negative ? "-" : "";
    std::string digits = std::to_string(magnitude);
    switch (letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            Decimal d = FromInteger(negative, magnitude);
            if (precision > 0) {
                // 12345 with "G2" rounds to "12" with scale 5. That exceeds the limit of 2, so it
                // prints as 1.2E+04.
                RoundHalfUp(d, precision);
                return General(d, precision, letter == 'g' ? 'e' : 'E');
            }
            return sign + digits;
        }
        case 'D':
        case 'd':
            // The zeros go in before the sign is added, so the precision counts digits alone.
            if (precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return sign + digits;
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            std::string text = sign + digits;
            // An integer has nothing to round, so its decimals are plain zeros: -1234 with "N2"
            // becomes "-1234.00" and then -1,234.00.
            if (decimals > 0) text += '.' + std::string(static_cast<size_t>(decimals), '0');
            return FixedForm(text, letter == 'N' || letter == 'n');
        }
        default:
            Unsupported(format);
    }
}

}  // namespace Engine
