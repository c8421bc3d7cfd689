/*
 * Keeps a date and time as one count of local 100 ns ticks and converts it to and from calendar
 * parts and text. Calendar parts are worked out on demand through a day number relative to 1970.
 * Formatting and exact parsing take the same route: a one-letter format is expanded, FormatPattern
 * splits the result into tokens, and a switch on the specifier writes or reads each one. Free
 * parsing tries a list of exact forms in turn. Offsets in text are resolved with the system's time
 * zone rules, so the stored ticks stay local. Values out of range and bad formats throw; text that
 * does not fit gives an empty result.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/text/FormatPattern.h"

namespace Engine {
namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
// Shifts between day numbers counted from 1970 and the tick origin: DaysFromCivil(1, 1, 1) is
// -719162, so adding this makes 0001-01-01 day 0.
constexpr std::int64_t kDaysFrom0001To1970 = 719'162;
constexpr int kTwoDigitYearMax = 2049;  // "49" reads as 2049, "50" as 1950

const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kDayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the year's end, where it shifts no later month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0. For 1 January the month index is 10, giving (153 *
    // 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: era 4, year of era 369, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days. Day
// 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1 January; the last line adds
// the year back for January and February, giving 1970.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out of the day count before dividing by 365; without these corrections
    // the last days of some years would land in the next one.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970); }

// Rounds down where plain division rounds toward zero. One tick before 1970 must fall in second
// -1, not second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of local time from UTC (s) at the given UTC instant, from the system's time zone rules.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Offset in effect at a local clock reading: first guess with the reading taken as UTC, then
// correct once (enough across daylight-saving changes).
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks) {
    const std::int64_t guess = LocalOffsetAtUtc(localTicks);
    // For local noon in a zone two hours east, the guess is 7200 s and this second lookup asks
    // about 10:00 UTC, the instant the reading really stands for.
    return LocalOffsetAtUtc(localTicks - guess * TimeSpan::TicksPerSecond);
}

// The width is a minimum: 5 with width 2 gives "05", while 2024 with width 3 stays "2024". Callers
// pass values of zero or more, as the zeros would go before a minus sign.
void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Scales between n fraction digits and ticks: a second has 7 decimal digits of ticks, so both uses
// index this with 7 minus the digit count, which must stay within 0..7.
constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Count 1 writes the bare hour, 2 pads it, 3 or more adds minutes. An offset of -12600 s gives
// "-3", "-03" and "-03:30". The sign is written first so that the divisions work on a positive
// magnitude.
void AppendOffset(std::string& out, std::int64_t offsetSeconds, int count) {
    out += offsetSeconds < 0 ? '-' : '+';
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const std::int64_t hours = magnitude / 3600;
    const std::int64_t minutes = magnitude / 60 % 60;
    AppendPadded(out, hours, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, minutes, 2);
    }
}

// Tells FormatPattern which characters are fields. ToString and ParseExact each have a case for
// every one of these; neither switch has a default, so a character added only here would write
// nothing and read nothing.
bool IsDateSpecifier(char c) {
    switch (c) {
        case 'd':
        case 'f':
        case 'F':
        case 'g':
        case 'h':
        case 'H':
        case 'K':
        case 'm':
        case 'M':
        case 's':
        case 't':
        case 'y':
        case 'z':
        case ':':
        case '/':
            return true;
        default:
            return false;
    }
}

// The invariant culture's patterns behind the one-letter standard formats.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            throw std::invalid_argument("unknown date format: " + std::string(1, c));
    }
}

// A single character is always looked up as a standard format, so "d" means the short date and not
// the day number, and "H" throws. Longer formats pass through unchanged.
std::string_view ExpandFormat(std::string_view format) {
    return format.size() == 1 ? StandardPattern(format[0]) : format;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Folds ASCII letters only, so matching does not depend on the process locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, size_t pos, std::string_view word) {
    // Needs pos <= text.size(), or the unsigned subtraction wraps round. ParseExact keeps to this
    // by giving up as soon as a token moves pos past the end.
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[pos + i]) != Lower(word[i])) return false;
    }
    return true;
}

// Longest name of the list that starts text at pos; its index, or -1.
int MatchName(std::string_view text, size_t& pos, const char* const* names, int count) {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view name(names[i]);
        if (name.size() > bestLength && StartsWithIgnoringCase(text, pos, name)) {
            best = i;
            bestLength = name.size();
        }
    }
    // On a failed match pos stays where it was.
    if (best >= 0) pos += bestLength;
    return best;
}

// Reads greedily up to maxDigits and leaves the rest: "1234" with a maximum of 2 gives 12 and
// stops at '3'. With minDigits 0 it succeeds on no digits at all, with value 0. The optional count
// tells "5" from "05", which matters for fractions.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value, int* count = nullptr) {
    value = 0;
    int n = 0;
    while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    if (count) *count = n;
    return n >= minDigits;
}

// A parsed field; set twice it must agree with itself.
struct Field {
    // Stays 0 while unset; ParseExact relies on this for hours, minutes, seconds and fractions
    // that the format leaves out.
    int value = 0;
    bool set = false;
    bool Set(int v) {
        if (set && value != v) return false;
        value = v;
        set = true;
        return true;
    }
};

// "Z", "+hh", "+hh:mm", "+hhmm" (seconds east of UTC).
bool ReadOffset(std::string_view text, size_t& pos, bool allowZ, int& offsetSeconds) {
    if (allowZ && pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
        offsetSeconds = 0;
        return true;
    }
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hours = 0;
    int minutes = 0;
    // Hours take up to two digits, so "+530" reads as hour 53 and is refused, while "+0530" is 5
    // hours 30 minutes, or 19800 s.
    if (!ReadDigits(text, pos, 1, 2, hours) || hours > 14) return false;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, minutes)) return false;
    } else {
        int count = 0;
        // Without a colon the minutes are either absent or exactly two digits. The return value is
        // of no use with a minimum of 0, so the count decides: "+05" passes and "+053" fails.
        ReadDigits(text, pos, 0, 2, minutes, &count);
        if (count == 1) return false;
    }
    if (minutes > 59) return false;
    offsetSeconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is checked before the day because DaysInMonth throws for a month outside 1..12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime component out of range");
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("DateTime ticks out of range");
    // Raw selects the private constructor that stores ticks unchecked, so whoever uses it must
    // have made sure of the range first.
    return DateTime(ticks, Raw{});
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks, Raw{}); }

DateTime DateTime::Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The clock counts from 1970 in UTC; dividing nanoseconds by 100 gives ticks.
    const std::int64_t utc =
        kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    // The offset is looked up at the UTC instant itself, so no guess is needed as it is for a
    // local reading.
    return FromTicks(utc + LocalOffsetAtUtc(utc) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::Today() { return Now().Date(); }

// 2000 is a leap year through the 400 rule; 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Each of these three repeats the whole day-to-date conversion, so code needing several parts does
// better to call CivilOf once, as ToString does.
int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
    const int year = Year();
    // Both terms are day numbers from 1970; 1 January gives a difference of 0, hence the 1 added.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - kDaysFrom0001To1970 - DaysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum;
    // The builtin catches 64-bit overflow before the range tests look at the sum, since plain
    // signed overflow would be undefined. Both ends of the range are allowed.
    if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < 0 || sum > kMaxTicks) {
        throw std::out_of_range("DateTime out of range");
    }
    return DateTime(sum, Raw{});
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

namespace {
std::int64_t TicksOf(double value, double ticksPerUnit) {
    const double ticks = std::round(value * ticksPerUnit);
    // Written as a negated comparison so that NaN fails it too. The limit also keeps the cast to
    // 64 bits defined; whether the resulting date is in range is left to AddTicks. For example,
    // 1.5 seconds becomes 15,000,000 ticks.
    if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks))) throw std::out_of_range("DateTime out of range");
    return static_cast<std::int64_t>(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(TicksOf(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(TicksOf(seconds, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double minutes) const { return AddTicks(TicksOf(minutes, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double hours) const { return AddTicks(TicksOf(hours, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double days) const { return AddTicks(TicksOf(days, TimeSpan::TicksPerDay)); }

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    // Goes through the "G" overload, which returns here with a non-empty format, so the calls end.
    if (format.empty()) return ToString();
    const FormatPattern pattern = FormatPattern::Parse(ExpandFormat(format), IsDateSpecifier, true);
    const Civil date = CivilOf(ticks_);
    // Ticks within the second, 0 to 9,999,999, from which all fraction fields are cut.
    const int fraction = static_cast<int>(ticks_ % TimeSpan::TicksPerSecond);
    std::string out;
    for (const FormatPattern::Token& t : pattern.Tokens()) {
        const int n = t.count;
        switch (t.specifier) {
            case 0:
                out += t.literal;
                break;
            case 'd':
                if (n <= 2) AppendPadded(out, date.day, n);
                else out += (n == 3 ? kDayAbbreviations : kDayNames)[DayOfWeek()];
                break;
            case 'M':
                if (n <= 2) AppendPadded(out, date.month, n);
                else out += (n == 3 ? kMonthAbbreviations : kMonthNames)[date.month - 1];
                break;
            case 'y':
                // Up to two letters keep only the last two digits: 2005 gives "5" for "y" and "05"
                // for "yy".
                if (n <= 2) AppendPadded(out, date.year % 100, n);
                else AppendPadded(out, date.year, n);
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12; 15 shows as 3.
                const int hour12 = Hour() % 12;
                AppendPadded(out, hour12 == 0 ? 12 : hour12, n >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                AppendPadded(out, Hour(), n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                // More than 7 would make the kPow10 index negative.
                if (n > 7)
                    throw std::invalid_argument("date format has more than 7 fraction digits: " + std::string(format));
                // Cuts off without rounding: 1,234,567 ticks with "fff" give 1,234,567 / 10,000 =
                // 123.
                std::int64_t value = fraction / kPow10[7 - n];
                int digits = n;
                if (t.specifier == 'F') {
                    // Drops trailing zeros and narrows the width with them. For 500,000 ticks and
                    // "FFFFFFF" five zeros go, leaving value 5 and width 2, so "05" is written. A
                    // zero fraction runs down to no digits.
                    while (digits > 0 && value % 10 == 0) {
                        value /= 10;
                        --digits;
                    }
                    // No fraction: the point before it goes too.
                    if (digits == 0) {
                        if (!out.empty() && out.back() == '.') out.pop_back();
                        // Leaves the switch; AppendPadded would still write a "0" at width 0.
                        break;
                    }
                }
                AppendPadded(out, value, digits);
                break;
            }
            case 't':
                out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            case 'z':
                // Uses the offset in force at this date, not today's, so summer and winter dates
                // can differ.
                AppendOffset(out, LocalOffsetAtLocal(ticks_), n);
                break;
            case 'K':
                // Writes a numeric offset in every case, "+00:00" included, though ParseExact also
                // accepts "Z" here.
                AppendOffset(out, LocalOffsetAtLocal(ticks_), 3);
                break;
            case 'g':
                out += "A.D.";
                break;
            case ':':
                out.append(static_cast<size_t>(n), ':');
                break;
            case '/':
                out.append(static_cast<size_t>(n), '/');
                break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Unlike ToString, parsing has no default format to fall back on.
    if (format.empty()) throw std::invalid_argument("empty date format");
    const FormatPattern pattern = FormatPattern::Parse(ExpandFormat(format), IsDateSpecifier, true);
    Field year, month, day, hour, minute, second, fraction, dayOfWeek, meridiem, offset;
    size_t pos = 0;
    for (const FormatPattern::Token& t : pattern.Tokens()) {
        const int n = t.count;
        int value = 0;
        int digits = 0;
        bool ok = true;
        switch (t.specifier) {
            case 0:
                // substr stops at the end of the text, so a literal that runs past it simply
                // compares unequal.
                ok = text.substr(pos, t.literal.size()) == t.literal;
                pos += t.literal.size();
                break;
            case ':':
            case '/':
                for (int i = 0; i < n && ok; ++i) ok = pos < text.size() && text[pos++] == t.specifier;
                break;
            case 'd':
                if (n <= 2) {
                    // The letter count is the minimum: "d" takes one or two digits, "dd" exactly
                    // two.
                    ok = ReadDigits(text, pos, n, 2, value) && day.Set(value);
                } else {
                    const int index = MatchName(text, pos, n == 3 ? kDayAbbreviations : kDayNames, 7);
                    // A weekday name never chooses the date; it is only compared with the finished
                    // one below.
                    ok = index >= 0 && dayOfWeek.Set(index);
                }
                break;
            case 'M':
                if (n <= 2) {
                    ok = ReadDigits(text, pos, n, 2, value) && month.Set(value);
                } else {
                    const int index = MatchName(text, pos, n == 3 ? kMonthAbbreviations : kMonthNames, 12);
                    ok = index >= 0 && month.Set(index + 1);
                }
                break;
            case 'y':
                if (n <= 2) {
                    ok = ReadDigits(text, pos, n, 2, value);
                    if (ok) {
                        // Picks the century so that the year ends up in 1950..2049: 49 becomes
                        // 2049, while 50 becomes 2050, passes the limit and drops to 1950.
                        const int century = kTwoDigitYearMax / 100 * 100;
                        value += century;
                        if (value > kTwoDigitYearMax) value -= 100;
                        ok = year.Set(value);
                    }
                } else {
                    // "yyy" takes three or four digits; longer runs take exactly as many digits as
                    // letters.
                    ok = ReadDigits(text, pos, n == 3 ? 3 : n, n == 3 ? 4 : n, value) && year.Set(value);
                }
                break;
            case 'h':
                ok = ReadDigits(text, pos, n >= 2 ? 2 : 1, 2, value) && value <= 12 && hour.Set(value);
                break;
            case 'H':
                ok = ReadDigits(text, pos, n >= 2 ? 2 : 1, 2, value) && hour.Set(value);
                break;
            case 'm':
                ok = ReadDigits(text, pos, n >= 2 ? 2 : 1, 2, value) && minute.Set(value);
                break;
            case 's':
                ok = ReadDigits(text, pos, n >= 2 ? 2 : 1, 2, value) && second.Set(value);
                break;
            case 'f':
            case 'F':
                if (n > 7)
                    throw std::invalid_argument("date format has more than 7 fraction digits: " + std::string(format));
                // The number of digits read sets the scale: "5" is 5 * 1,000,000 ticks, half a
                // second, and "05" a tenth of that. "F" may also match no digits, giving 0.
                ok = ReadDigits(text, pos, t.specifier == 'f' ? n : 0, n, value, &digits) &&
                     fraction.Set(static_cast<int>(value * kPow10[7 - digits]));
                break;
            case 't':
                if (n == 1) {
                    ok = pos < text.size() && (Lower(text[pos]) == 'a' || Lower(text[pos]) == 'p');
                    if (ok) ok = meridiem.Set(Lower(text[pos++]) == 'p' ? 1 : 0);
                } else if (StartsWithIgnoringCase(text, pos, "AM") || StartsWithIgnoringCase(text, pos, "PM")) {
                    ok = meridiem.Set(Lower(text[pos]) == 'p' ? 1 : 0);
                    pos += 2;
                } else {
                    ok = false;
                }
                break;
            case 'z': {
                int seconds = 0;
                // The letter count is ignored when reading, so "z" also takes "+hh:mm"; "Z" is
                // accepted only by K.
                ok = ReadOffset(text, pos, false, seconds) && offset.Set(seconds);
                break;
            }
            case 'K': {
                // Optional: nothing (local), Z (UTC) or an offset.
                int seconds = 0;
                // Any other character is left unread for the next token or the end-of-text check,
                // and the time counts as local.
                if (pos < text.size() &&
                    (text[pos] == 'Z' || text[pos] == 'z' || text[pos] == '+' || text[pos] == '-')) {
                    ok = ReadOffset(text, pos, true, seconds) && offset.Set(seconds);
                }
                break;
            }
            case 'g':
                if (StartsWithIgnoringCase(text, pos, "A.D.")) pos += 4;
                else if (StartsWithIgnoringCase(text, pos, "AD")) pos += 2;
                else ok = false;
                break;
        }
        // Stopping here keeps pos within the text for the next token, which substr and
        // StartsWithIgnoringCase both depend on.
        if (!ok || pos > text.size()) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    // Without AM/PM a 12-hour reading stays as written ("hh" of 01 is 01:00).
    int h = hour.value;
    if (meridiem.set) {
        // Turns the 12-hour reading into 0..23: 1 PM becomes 13, 12 PM stays 12 and 12 AM becomes
        // 0. An hour above 12 contradicts the marker and is refused.
        if (h > 12) return std::nullopt;
        if (meridiem.value == 1 && h < 12) h += 12;
        if (meridiem.value == 0 && h == 12) h = 0;
    }
    int y = year.value, mo = month.value, d = day.value;
    if (!year.set && !month.set && !day.set) {
        // Read once, so that year, month and day cannot come from two sides of midnight.
        const DateTime today = Today();
        y = today.Year();
        mo = today.Month();
        d = today.Day();
    } else {
        // With a partial date, a missing year is the current one and a missing month or day is 1:
        // "2024" alone gives 2024-01-01.
        if (!year.set) y = Today().Year();
        if (!month.set) mo = 1;
        if (!day.set) d = 1;
    }
    // Covers what the constructor would throw for, so unfit text gives an empty result instead of
    // an exception. The month test must come before DaysInMonth.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || minute.value > 59 ||
        second.value > 59) {
        return std::nullopt;
    }
    DateTime result(y, mo, d, h, minute.value, second.value);
    // Added separately because the constructor takes only whole milliseconds. At most 9,999,999
    // ticks are added, so the last second of 9999 still stays within the maximum.
    result.ticks_ += fraction.value;
    // Must come before the offset conversion, which can move the date to a neighbouring day; the
    // weekday belongs to the date as written. Without a date part the name is ignored.
    if (dayOfWeek.set && (year.set || month.set || day.set) && dayOfWeek.value != result.DayOfWeek())
        return std::nullopt;
    if (offset.set) {
        // For 12:00+02:00 read in a zone one hour east, this gives 10:00 UTC and then 11:00 local.
        const std::int64_t utc = result.ticks_ - static_cast<std::int64_t>(offset.value) * TimeSpan::TicksPerSecond;
        const std::int64_t local = utc + LocalOffsetAtUtc(utc) * TimeSpan::TicksPerSecond;
        // Near either end of the calendar the conversion can leave the range, and ticks_ is set
        // directly, without the check in FromTicks.
        if (local < 0 || local > kMaxTicks) return std::nullopt;
        result.ticks_ = local;
    }
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
    // The forms with FFFFFFF require the decimal point, so times without a fraction need the plain
    // "ss" forms as well.
    static constexpr std::string_view kForms[] = {
        "yyyy-M-d H:mm:ss.FFFFFFFK",
        "yyyy-M-d'T'H:mm:ss.FFFFFFFK",
        "yyyy-M-d H:mm:ssK",
        "yyyy-M-d'T'H:mm:ssK",
        "yyyy-M-d H:mmK",
        "yyyy-M-d'T'H:mmK",
        "yyyy-M-d",
        "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy h:mm tt",
        "M/d/yyyy H:mm:ss",
        "M/d/yyyy H:mm",
        "M/d/yyyy",
    };
    // ParseExact must use up the whole text, so a short form cannot accept the start of a longer
    // text: "yyyy-M-d" refuses "2024-1-2 3:04". Empty text fits none of them.
    for (std::string_view form : kForms) {
        if (auto parsed = ParseExact(text, form)) return parsed;
    }
    return std::nullopt;
}

}  // namespace Engine
