// A signed length of time in 100 ns ticks, with the .NET text forms the game reads and writes.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Component constructors; components may be negative or out of their usual range (90 minutes
    // is fine). Throws std::out_of_range when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick. Throws std::overflow_error for NaN or a value out of range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    // 10675199.02:48:05.4775807, used by the game as "no time yet".
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, each with the sign of the span: -1:30 has Hours -1 and Minutes -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Arithmetic throws std::overflow_error when the result does not fit (as does negating MinValue).
    TimeSpan Duration() const;
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator*(double factor) const;  // rounded to the nearest tick
    TimeSpan operator/(double divisor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff] (00:01:23.4560000).
    std::string ToString() const;
    // Standard forms "c", "t", "T" (constant), "g" ([-][d:]h:mm:ss[.FFFFFFF]), "G"
    // ([-]d:hh:mm:ss.fffffff), or a custom form of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff,
    // F..FFFFFFF, quoted text, \ escapes and %c ("mm\:ss\.fff"). Custom forms show magnitudes
    // only, never a sign. Throws std::invalid_argument for a malformed format.
    std::string ToString(std::string_view format) const;

    // The invariant general forms: [ws][-]{d | [d.]h:m[:s[.f]] | d:h:m:s[.f]}[ws], hours 0..23,
    // minutes and seconds 0..59, 1 to 7 fraction digits. Empty when the text does not fit.
    static std::optional<TimeSpan> Parse(std::string_view text);
    // Exactly the given format (see ToString): "mm" takes two digits and 00..59, "m" one or two,
    // "fff" exactly three, "FFF" up to three; literals must match; the whole text is used. The
    // standard forms "c", "t", "T", "g", "G" parse as Parse does. Empty when the text does not fit;
    // throws std::invalid_argument for a malformed format.
    static std::optional<TimeSpan> ParseExact(std::string_view text, std::string_view format);

private:
    std::int64_t ticks_ = 0;  // signed length (100 ns)
};

}  // namespace Engine
