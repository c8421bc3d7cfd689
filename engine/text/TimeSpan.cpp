/*
 * Builds, calculates, prints and reads time spans held as one signed 64-bit count of ticks.
 * Constructors and Assemble sum their parts in 128 bits and check the total once, while factories
 * and scaling go through double and FromDoubleTicks. For printing, Split breaks the ticks into a
 * sign and parts that the formatters write out; for reading, Parse and ParseExact collect the
 * parts and Assemble checks and joins them. Custom formats in both directions pass through
 * ParseCustom. A bad format or an overflow in arithmetic throws, whereas text that does not match
 * gives an empty optional.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/FormatPattern.h"

namespace Engine {
namespace {

using Int128 = __int128;

constexpr std::int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;  // 10675199

// Only the final total has to fit 64 bits, so large parts of opposite sign may cancel each other
// out.
TimeSpan FromWide(Int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw std::out_of_range("TimeSpan too long");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan FromDoubleTicks(double ticks) {
    // 2^63 is the double nearest INT64_MAX; like .NET it maps to MaxValue.
    constexpr double kLimit = 9223372036854775808.0;
    // The range is checked before the cast because converting a double that does not fit
    // std::int64_t is undefined behaviour. -2^63 fits exactly and passes.
    if (std::isnan(ticks) || ticks > kLimit || ticks < -kLimit) throw std::overflow_error("TimeSpan too long");
    if (ticks == kLimit) return TimeSpan::MaxValue();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Rounds to the nearest tick, with halves going away from zero. An infinite value passes the NaN
// test here and is stopped by the range check in FromDoubleTicks.
TimeSpan Interval(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw std::overflow_error("TimeSpan from NaN");
    return FromDoubleTicks(std::round(value * ticksPerUnit));
}

// Magnitude split into its parts; works for MinValue too.
struct Parts {
    bool negative;
    std::uint64_t days;
    int hours;
    int minutes;
    int seconds;
    int fraction;  // ticks within the second, 0..9999999
};

// Negates in unsigned arithmetic, where the lowest 64-bit value turns into 2^63 without overflow.
// 3661 seconds, which is 36,610,000,000 ticks, gives 0 days, 1 hour, 1 minute, 1 second and
// fraction 0; the negative span gives the same parts with negative set.
Parts Split(std::int64_t ticks) {
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const std::uint64_t time = magnitude % perDay;
    return {negative,
            magnitude / perDay,
            static_cast<int>(time / TimeSpan::TicksPerHour),
            static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
            static_cast<int>(time % TimeSpan::TicksPerSecond)};
}

// Adds leading zeros but does not cut: 123 with minDigits 2 stays 123.
void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Indexed by 7 minus a number of fraction digits, to convert between a shortened fraction and
// ticks. Digit counts therefore have to stay within 0 to 7.
constexpr int kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Fraction ticks shown with `digits` digits, truncated; trailing zeros dropped when trim.
void AppendFraction(std::string& out, int fraction, int digits, bool trim) {
    // 0.05 seconds is 500000 ticks. With 3 digits the division by 10000 leaves 50, which is padded
    // to "050"; with trim the last zero goes and "05" remains. The padding keeps the zeros that
    // follow the point.
    int value = fraction / kPow10[7 - digits];
    if (trim) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        // A fraction that trims to nothing writes nothing. A point written before it as a literal
        // stays in the output.
        if (digits == 0) return;
    }
    AppendPadded(out, static_cast<std::uint64_t>(value), digits);
}

// Days and fraction appear only when they are not zero, and a fraction has all seven digits:
// 1.02:03:04.5000000, but 02:03:04 for whole seconds within a day.
std::string FormatConstant(const Parts& p) {
    std::string out;
    if (p.negative) out += '-';
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += '.';
    }
    AppendPadded(out, static_cast<std::uint64_t>(p.hours), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
    if (p.fraction != 0) {
        out += '.';
        AppendPadded(out, static_cast<std::uint64_t>(p.fraction), 7);
    }
    return out;
}

// The short form joins the days with a colon, leaves the hours unpadded and trims the fraction:
// 1:2:03:04.5.
std::string FormatGeneralShort(const Parts& p) {
    std::string out;
    if (p.negative) out += '-';
    if (p.days != 0) {
        out += std::to_string(p.days);
        out += ':';
    }
    out += std::to_string(p.hours);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
    if (p.fraction != 0) {
        out += '.';
        AppendFraction(out, p.fraction, 7, true);
    }
    return out;
}

// The long form writes each part even when it is zero: two hours give 0:02:00:00.0000000.
std::string FormatGeneralLong(const Parts& p) {
    std::string out;
    if (p.negative) out += '-';
    out += std::to_string(p.days);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.hours), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
    out += '.';
    AppendPadded(out, static_cast<std::uint64_t>(p.fraction), 7);
    return out;
}

bool IsTimeSpanSpecifier(char c) { return c == 'd' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 'F'; }

// Other characters are not taken as literals here, so a separator has to be escaped or quoted, as
// in "hh\:mm". The limits are 8 for days, 7 for fractions and 2 for the rest; the 7 also keeps the
// kPow10 index from going negative.
FormatPattern ParseCustom(std::string_view format) {
    FormatPattern pattern = FormatPattern::Parse(format, IsTimeSpanSpecifier, false);
    for (const FormatPattern::Token& t : pattern.Tokens()) {
        const int limit = t.specifier == 'd' ? 8 : (t.specifier == 'f' || t.specifier == 'F') ? 7 : 2;
        if (t.specifier != 0 && t.count > limit) {
            throw std::invalid_argument("time-span format repeats '" + std::string(1, t.specifier) +
                                        "' too often: " + std::string(format));
        }
    }
    return pattern;
}

// A single character is always read as a standard format, even one that is a custom specifier,
// which is why a lone custom d is written "%d".
bool IsStandard(std::string_view format) { return format.size() == 1; }

// Reads one to maxDigits decimal digits at text[pos] (at least minDigits).
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, std::uint64_t& value,
                int* count = nullptr) {
    // Takes digits greedily and leaves those beyond maxDigits in the text for the caller to deal
    // with. pos and value change even when the result is false. Callers ask for 8 digits at most,
    // so value cannot overflow.
    value = 0;
    int n = 0;
    while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        ++pos;
        ++n;
    }
    if (count) *count = n;
    return n >= minDigits;
}

std::optional<TimeSpan> Assemble(bool negative, std::uint64_t days, std::uint64_t hours, std::uint64_t minutes,
                                 std::uint64_t seconds, std::uint64_t fractionTicks) {
    // Parts must be in their clock ranges, so 24 hours or 60 minutes are refused and not carried
    // over. Both parsers rely on this check for their values.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > static_cast<std::uint64_t>(kMaxDays)) return std::nullopt;
    // The largest day count passes the check above but can still exceed 64 bits once hours are
    // added, hence the wider sum. The sign is applied before the range test because the negative
    // side reaches one tick further: -10675199.02:48:05.4775808 is valid, and the same text
    // without the minus is not.
    const Int128 magnitude =
        static_cast<Int128>(days) * TimeSpan::TicksPerDay + static_cast<Int128>(hours) * TimeSpan::TicksPerHour +
        static_cast<Int128>(minutes) * TimeSpan::TicksPerMinute +
        static_cast<Int128>(seconds) * TimeSpan::TicksPerSecond + static_cast<Int128>(fractionTicks);
    const Int128 ticks = negative ? -magnitude : magnitude;
    if (ticks > INT64_MAX || ticks < INT64_MIN) return std::nullopt;
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Parts may be negative or exceed their clock range: 0 hours and 90 minutes make 1:30:00. Each is
// widened before it is multiplied, so no product overflows.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromWide(static_cast<Int128>(hours) * TicksPerHour + static_cast<Int128>(minutes) * TicksPerMinute +
                        static_cast<Int128>(seconds) * TicksPerSecond)) {}

// A large day count alone can exceed 64-bit ticks, so the sum is formed in 128 bits and checked in
// FromWide.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromWide(static_cast<Int128>(days) * TicksPerDay + static_cast<Int128>(hours) * TicksPerHour +
                        static_cast<Int128>(minutes) * TicksPerMinute + static_cast<Int128>(seconds) * TicksPerSecond +
                        static_cast<Int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
    // The lowest tick count has no positive counterpart in 64 bits. Duration negates through here,
    // so it throws for that value too.
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum;
    // The builtin reports overflow through its result, whereas a plain signed addition that
    // overflows would be undefined behaviour.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    if (std::isnan(factor)) throw std::overflow_error("TimeSpan times NaN");
    // The ticks pass through double, which holds integers exactly up to 2^53. Longer spans, beyond
    // about 10,425 days, can lose single ticks even with a factor of 1.
    return FromDoubleTicks(std::round(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::operator/(double divisor) const {
    if (std::isnan(divisor)) throw std::overflow_error("TimeSpan over NaN");
    // Dividing by zero gives an infinity, or NaN for an empty span, and FromDoubleTicks throws
    // std::overflow_error for both.
    return FromDoubleTicks(std::round(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const { return FormatConstant(Split(ticks_)); }

std::string TimeSpan::ToString(std::string_view format) const {
    const Parts p = Split(ticks_);
    if (format.empty()) return FormatConstant(p);
    if (IsStandard(format)) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatConstant(p);
            case 'g':
                return FormatGeneralShort(p);
            case 'G':
                return FormatGeneralLong(p);
            default:
                throw std::invalid_argument("unknown time-span format: " + std::string(format));
        }
    }
    // Custom formats print magnitudes only, and the sign is not written: minus one hour with
    // "hh\:mm" gives 01:00. Days are not folded into the hours either, so 25 hours with "hh" give
    // 01.
    const FormatPattern pattern = ParseCustom(format);
    std::string out;
    for (const FormatPattern::Token& t : pattern.Tokens()) {
        switch (t.specifier) {
            case 0:
                out += t.literal;
                break;
            case 'd':
                AppendPadded(out, p.days, t.count);
                break;
            case 'h':
                AppendPadded(out, static_cast<std::uint64_t>(p.hours), t.count);
                break;
            case 'm':
                AppendPadded(out, static_cast<std::uint64_t>(p.minutes), t.count);
                break;
            case 's':
                AppendPadded(out, static_cast<std::uint64_t>(p.seconds), t.count);
                break;
            case 'f':
                AppendFraction(out, p.fraction, t.count, false);
                break;
            case 'F':
                AppendFraction(out, p.fraction, t.count, true);
                break;
        }
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // Whitespace is dropped at both ends only. Inside the text, or after the minus sign, it makes
    // the parse fail.
    text = text.substr(begin, end - begin);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    // Numbers and the separators between them; a fraction is kept with its digit count.
    std::uint64_t numbers[5];
    int digitCounts[5];
    char separators[4];
    int count = 0;
    while (true) {
        if (count == 5) return std::nullopt;
        // Each number needs at least one digit, so an empty text, a lone minus and "1::2" are
        // refused.
        if (!ReadDigits(text, pos, 1, 8, numbers[count], &digitCounts[count])) return std::nullopt;
        if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return std::nullopt;  // too many digits
        ++count;
        if (pos == text.size()) break;
        // The count has to be tested before the separator is stored, because separators has room
        // for four. Text that goes on after a fifth number is refused here.
        if (count == 5 || (text[pos] != ':' && text[pos] != '.')) return std::nullopt;
        separators[count - 1] = text[pos++];
    }
    // The separators in order tell which number is which, so the meaning is settled only after the
    // whole text has been read: "1.02:03:04.5" has the shape ".::.".
    const std::string_view shape(separators, static_cast<size_t>(count - 1));

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    int first = 0;  // index of the hours
    bool hasSeconds = false;
    bool hasFraction = false;
    if (shape.empty()) {
        // A lone number is a count of days: "6" means six days, not six hours.
        return Assemble(negative, numbers[0], 0, 0, 0, 0);
    } else if (shape == ":" || shape == "::" || shape == "::.") {
        first = 0;
        hasSeconds = shape.size() >= 2;
        hasFraction = shape.size() == 3;
    } else if (shape == ".:" || shape == ".::" || shape == ".::." || shape == ":::" || shape == ":::.") {
        // A dot at the front, or three colons, marks a leading day count: "1.02:03" is one day,
        // two hours and three minutes, and "1:02:03:04" starts with a day as well. The other
        // numbers move up by one, which first accounts for.
        days = numbers[0];
        first = 1;
        // With days in front, two separators end at the minutes, three at the seconds and four at
        // the fraction.
        hasSeconds = shape.size() >= 3;
        hasFraction = shape.size() == 4;
    } else {
        return std::nullopt;
    }
    hours = numbers[first];
    minutes = numbers[first + 1];
    // The limit is on digits as written, not on the value, so "002:00" is refused although it
    // would mean two hours. Days are exempt and may use all 8 digits.
    if (digitCounts[first] > 2 || digitCounts[first + 1] > 2) return std::nullopt;
    if (hasSeconds) {
        seconds = numbers[first + 2];
        if (digitCounts[first + 2] > 2) return std::nullopt;
    }
    if (hasFraction) {
        const int digits = digitCounts[first + 3];
        if (digits > 7) return std::nullopt;
        // The digit count gives the fraction its weight: "5" becomes 5 x 1000000 ticks, half a
        // second, and "05" becomes 5 x 100000. More than 7 digits are refused above because they
        // would be finer than a tick.
        fraction = numbers[first + 3] * static_cast<std::uint64_t>(kPow10[7 - digits]);
    }
    return Assemble(negative, days, hours, minutes, seconds, fraction);
}

std::optional<TimeSpan> TimeSpan::ParseExact(std::string_view text, std::string_view format) {
    // A faulty format throws because the caller supplied it, while text that fails to match
    // returns an empty optional. The five standard letters hand over to Parse, which trims
    // whitespace and accepts a minus; the custom path does neither by itself.
    if (format.empty()) throw std::invalid_argument("empty time-span format");
    if (IsStandard(format)) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
            case 'g':
            case 'G':
                return Parse(text);
            default:
                throw std::invalid_argument("unknown time-span format: " + std::string(format));
        }
    }
    const FormatPattern pattern = ParseCustom(format);
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool seen[128] = {};
    size_t pos = 0;
    for (const FormatPattern::Token& t : pattern.Tokens()) {
        if (t.specifier == 0) {
            // pos does not pass the end of text, so substr cannot throw. If too little text is
            // left, the shorter piece compares unequal and the match fails.
            if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
            pos += t.literal.size();
            continue;
        }
        // A component given twice would be ambiguous.
        const char key = t.specifier == 'F' ? 'f' : t.specifier;
        // F and f share one key because both fill the fraction.
        if (seen[static_cast<unsigned char>(key)]) {
            throw std::invalid_argument("time-span format gives a component twice: " + std::string(format));
        }
        seen[static_cast<unsigned char>(key)] = true;
        std::uint64_t value = 0;
        int digits = 0;
        switch (t.specifier) {
            case 'd':
                // A single d reads one to eight digits, while a longer run reads exactly its own
                // length.
                if (!ReadDigits(text, pos, t.count == 1 ? 1 : t.count, t.count == 1 ? 8 : t.count, days))
                    return std::nullopt;
                break;
            case 'h':
            case 'm':
            case 's':
                // A single h, m or s takes two digits when it can and does not give one back. With
                // "hmm" the text "130" fails: h takes 13 and only one digit is left for mm.
                if (!ReadDigits(text, pos, t.count, 2, value, &digits)) return std::nullopt;
                if (t.count == 2 && digits != 2) return std::nullopt;
                (t.specifier == 'h' ? hours : t.specifier == 'm' ? minutes : seconds) = value;
                break;
            case 'f':
            case 'F':
                // f needs exactly its count of digits, while F accepts fewer, even none. Zero
                // digits use kPow10[7] with value 0, so the fraction stays 0.
                if (!ReadDigits(text, pos, t.specifier == 'f' ? t.count : 0, t.count, value, &digits))
                    return std::nullopt;
                fraction = value * static_cast<std::uint64_t>(kPow10[7 - digits]);
                break;
        }
    }
    // The format has to account for the whole text, so leftover characters make the match fail.
    if (pos != text.size()) return std::nullopt;
    // Components that the format leaves out stay zero, and the result is not negative, since a
    // custom format has no specifier for the sign.
    return Assemble(false, days, hours, minutes, seconds, fraction);
}

}  // namespace Engine
