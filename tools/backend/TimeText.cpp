#include "tools/backend/TimeText.h"

#include <cstdio>

namespace Zorvik::Backend {

namespace {
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kMaxLeadingDigits = 8;  // days or hours; keeps every sum far from overflow

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at the front of text; absent when there are none or too many.
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t count = 0;
    std::int64_t value = 0;
    while (count < text.size() && IsDigit(text[count])) {
        if (count == maxDigits) return std::nullopt;
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::optional<std::int64_t> TimeText::ParseSpan(std::string_view text) {
    auto first = TakeNumber(text, 1, kMaxLeadingDigits);
    if (!first) return std::nullopt;
    std::int64_t days = 0;
    std::int64_t hours = *first;
    if (TakeChar(text, '.')) {
        days = *first;
        auto h = TakeNumber(text, 1, 2);
        if (!h || *h >= 24) return std::nullopt;
        hours = *h;
    }
    if (!TakeChar(text, ':')) return std::nullopt;
    auto minutes = TakeNumber(text, 2, 2);
    if (!minutes || *minutes >= 60 || !TakeChar(text, ':')) return std::nullopt;
    auto seconds = TakeNumber(text, 2, 2);
    if (!seconds || *seconds >= 60) return std::nullopt;
    std::int64_t millis = 0;
    if (TakeChar(text, '.')) {
        std::size_t count = 0;
        while (count < text.size() && IsDigit(text[count])) ++count;
        if (count < 1 || count > 7) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) millis = millis * 10 + (i < count ? text[i] - '0' : 0);
        text.remove_prefix(count);
    }
    if (!text.empty()) return std::nullopt;
    return days * kMsPerDay + hours * kMsPerHour + *minutes * kMsPerMinute + *seconds * kMsPerSecond + millis;
}

namespace {
// value as at least `width` decimal digits, zero-padded.
void AppendPadded(std::string& out, std::int64_t value, int width) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (end - at < width) *--at = '0';
    out.append(at, end);
}
}  // namespace

namespace {
// "mm:ss.fff" of the part of a time below an hour, into nine characters.
void WriteMinutes(char* at, std::int64_t milliseconds) {
    const auto minutes = static_cast<int>(milliseconds / kMsPerMinute % 60);
    const auto seconds = static_cast<int>(milliseconds / kMsPerSecond % 60);
    const auto millis = static_cast<int>(milliseconds % kMsPerSecond);
    at[0] = static_cast<char>('0' + minutes / 10);
    at[1] = static_cast<char>('0' + minutes % 10);
    at[2] = ':';
    at[3] = static_cast<char>('0' + seconds / 10);
    at[4] = static_cast<char>('0' + seconds % 10);
    at[5] = '.';
    at[6] = static_cast<char>('0' + millis / 100);
    at[7] = static_cast<char>('0' + millis / 10 % 10);
    at[8] = static_cast<char>('0' + millis % 10);
}
}  // namespace

void TimeText::AppendClock(std::string& out, std::int64_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    const std::int64_t days = milliseconds / kMsPerDay;
    if (days > 0) {
        AppendPadded(out, days, 1);
        out += '.';
    }
    const auto hours = static_cast<int>(milliseconds % kMsPerDay / kMsPerHour);
    char text[12] = {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':'};
    WriteMinutes(text + 3, milliseconds);
    out.append(text, sizeof text);
}

void TimeText::AppendMinutes(std::string& out, std::int64_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    if (milliseconds >= kMsPerHour) return AppendClock(out, milliseconds);
    char text[9];
    WriteMinutes(text, milliseconds);
    out.append(text, sizeof text);
}

std::string TimeText::FormatClock(std::int64_t milliseconds) {
    std::string text;
    AppendClock(text, milliseconds);
    return text;
}

std::string TimeText::FormatMinutes(std::int64_t milliseconds) {
    std::string text;
    AppendMinutes(text, milliseconds);
    return text;
}

std::string TimeText::FormatSeconds(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>((seconds % 3600) / 60), static_cast<long long>(seconds % 60));
    return buffer;
}

std::string TimeText::FormatDateTime(std::int64_t unixSeconds) {
    const std::int64_t day = FloorDiv(unixSeconds, kSecondsPerDay);
    const std::int64_t second = unixSeconds - day * kSecondsPerDay;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(day, y, m, d);
    std::string text;
    if (y < 0) {
        text += '-';
        y = -y;
    }
    AppendPadded(text, y, 4);
    text += '-';
    AppendPadded(text, m, 2);
    text += '-';
    AppendPadded(text, d, 2);
    text += ' ';
    AppendPadded(text, second / 3600, 2);
    text += ':';
    AppendPadded(text, (second % 3600) / 60, 2);
    text += ':';
    AppendPadded(text, second % 60, 2);
    return text;
}

std::string TimeText::FormatDate(std::int64_t unixSeconds) { return FormatDateTime(unixSeconds).substr(0, 10); }

std::optional<std::string> TimeText::NormalizeDateTime(std::string_view text) {
    auto year = TakeNumber(text, 4, 4);
    if (!year || !TakeChar(text, '-')) return std::nullopt;
    auto month = TakeNumber(text, 2, 2);
    if (!month || *month < 1 || *month > 12 || !TakeChar(text, '-')) return std::nullopt;
    auto day = TakeNumber(text, 2, 2);
    if (!day || *day < 1 || *day > DaysInMonth(*year, static_cast<unsigned>(*month))) return std::nullopt;
    if (!TakeChar(text, ' ') && !TakeChar(text, 'T')) return std::nullopt;
    auto hour = TakeNumber(text, 2, 2);
    if (!hour || *hour > 23 || !TakeChar(text, ':')) return std::nullopt;
    auto minute = TakeNumber(text, 2, 2);
    if (!minute || *minute > 59 || !TakeChar(text, ':')) return std::nullopt;
    auto second = TakeNumber(text, 2, 2);
    if (!second || *second > 59 || !text.empty()) return std::nullopt;
    const std::int64_t days = DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    return FormatDateTime(days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second);
}

std::int64_t TimeText::StartOfDay(std::int64_t unixSeconds) {
    return FloorDiv(unixSeconds, kSecondsPerDay) * kSecondsPerDay;
}

}  // namespace Zorvik::Backend
