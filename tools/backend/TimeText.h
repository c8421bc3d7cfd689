// Time-span and date texts in the forms the game sends and parses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvik::Backend {

class TimeText {
public:
    // Reads "[d.]h:mm:ss[.f]" (one to seven fraction digits, hours below 24 when days are
    // given) into milliseconds; digits below a millisecond are cut. Absent for anything else.
    static std::optional<std::int64_t> ParseSpan(std::string_view text);
    // "hh:mm:ss.fff" below a day, "d.hh:mm:ss.fff" from a day on, so no day is ever dropped.
    static std::string FormatClock(std::int64_t milliseconds);
    // "mm:ss.fff" below an hour; from an hour on the clock form, since minutes stop at 59.
    static std::string FormatMinutes(std::int64_t milliseconds);
    // The same two forms appended to a text (answers of many rows write them without a copy).
    static void AppendClock(std::string& out, std::int64_t milliseconds);
    static void AppendMinutes(std::string& out, std::int64_t milliseconds);
    // "hh:mm:ss" of whole seconds (the unlock time of a track).
    static std::string FormatSeconds(std::int64_t seconds);

    // "yyyy-MM-dd HH:mm:ss" of a Unix time in UTC.
    static std::string FormatDateTime(std::int64_t unixSeconds);
    // "yyyy-MM-dd" of a Unix time in UTC.
    static std::string FormatDate(std::int64_t unixSeconds);
    // Checks "yyyy-MM-dd HH:mm:ss" (or with "T" between date and time) and gives it back with a
    // space between; absent when a field is out of range.
    static std::optional<std::string> NormalizeDateTime(std::string_view text);
    // The Unix time of the start of the UTC day holding the given time.
    static std::int64_t StartOfDay(std::int64_t unixSeconds);
};

}  // namespace Zorvik::Backend
