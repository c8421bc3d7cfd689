// A local calendar date and time of day (proleptic Gregorian, years 1..9999) in 100 ns ticks,
// with the .NET custom text formats (invariant culture).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace Engine {

class DateTime {
public:
    // The fixed, culture-independent text form the game stores dates in and reads them back from.
    static constexpr std::string_view RoundTripFormat = "yyyy-MM-dd HH:mm:ss.fffffff";

    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    // Throws std::out_of_range for a component outside its range (February 30, hour 24, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // Ticks since 0001-01-01 00:00:00; throws std::out_of_range beyond 9999-12-31 23:59:59.9999999.
    static DateTime FromTicks(std::int64_t ticks);

    static DateTime Now();    // the device's local date and time
    static DateTime Today();  // today's local date at 00:00:00
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // month 1..12

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;  // 1..366
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, Raw{}); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Additions round to the nearest tick and throw std::out_of_range outside years 1..9999.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The invariant general form "G": MM/dd/yyyy HH:mm:ss.
    std::string ToString() const;
    // Standard forms d D f F g G M m o O s t T u Y y, or a custom form: d dd ddd dddd, M MM MMM
    // MMMM, y yy yyy yyyy yyyyy, h hh (12-hour), H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt
    // (AM/PM), z zz zzz and K (local offset), g (era), : and /, quoted text, \ escapes, %c; any
    // other character is copied. Throws std::invalid_argument for a malformed format.
    std::string ToString(std::string_view format) const;
    std::string ToRoundTripText() const { return ToString(RoundTripFormat); }

    // Exactly the given format: "MM" takes two digits, "M" one or two, "fff" exactly three, "FFF"
    // up to three, names and AM/PM ignore case; the whole text is used. Without a date part the
    // date is today; an offset (z, K) is converted to local time. Empty when the text does not fit.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> ParseRoundTrip(std::string_view text) { return ParseExact(text, RoundTripFormat); }
    // The usual unambiguous forms, surrounding white space ignored: yyyy-M-d with an optional
    // time H:mm[:ss[.fffffff]] after a space or 'T' and an optional Z or +hh:mm (converted to local
    // time), and the invariant M/d/yyyy [h:mm[:ss] tt | H:mm[:ss]]. Empty when none fits.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    struct Raw {};
    constexpr DateTime(std::int64_t ticks, Raw) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;  // 100 ns since 0001-01-01 00:00:00 local time
};

}  // namespace Engine
