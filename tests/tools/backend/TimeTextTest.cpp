#include "tools/backend/TimeText.h"

#include <gtest/gtest.h>

namespace Zorvik::Backend {
namespace {

TEST(TimeText, ParsesTheSpanFormsTheGameSends) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> milliseconds;
    };
    const Case cases[] = {
        {"00:01:07.250", 67250},           // a record time
        {"00:12:34.5670000", 754567},      // the standard form with seven fraction digits
        {"00:00:59.9999999", 59999},       // below a millisecond is cut, not rounded
        {"1.02:03:04.5000000", 93784500},  // days are kept
        {"00:00:05", 5000},
        {"25:00:00", 90000000},        // hours past a day without a day part
        {"1.24:00:00", std::nullopt},  // hours of a day part stop at 23
        {"00:60:00.000", std::nullopt},
        {"00:00:60.000", std::nullopt},
        {"-00:00:01.000", std::nullopt},
        {"00:01", std::nullopt},
        {"00:00:01.", std::nullopt},
        {"00:00:01.12345678", std::nullopt},
        {"00:00:01.000 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText::ParseSpan(c.text), c.milliseconds) << c.text;
}

TEST(TimeText, FormatsTimesInTheFormsTheScreensParse) {
    struct Case {
        std::int64_t milliseconds;
        const char* clock;
        const char* minutes;
    };
    const Case cases[] = {
        {0, "00:00:00.000", "00:00.000"},
        {83456, "00:01:23.456", "01:23.456"},
        {3599999, "00:59:59.999", "59:59.999"},
        {86399999, "23:59:59.999", "23:59:59.999"},
        {3723045, "01:02:03.045", "01:02:03.045"},       // from an hour on minutes alone cannot hold it
        {90061001, "1.01:01:01.001", "1.01:01:01.001"},  // a day is never dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText::FormatClock(c.milliseconds), c.clock);
        EXPECT_EQ(TimeText::FormatMinutes(c.milliseconds), c.minutes);
        EXPECT_EQ(TimeText::ParseSpan(TimeText::FormatClock(c.milliseconds)), c.milliseconds);
    }
    EXPECT_EQ(TimeText::FormatSeconds(90), "00:01:30");
}

TEST(TimeText, ChecksDateTimes) {
    struct Case {
        const char* text;
        std::optional<std::string> normal;
    };
    const Case cases[] = {
        {"2025-03-05 10:05:00", "2025-03-05 10:05:00"},
        {"2024-02-29T23:59:59", "2024-02-29 23:59:59"},
        {"2025-02-29 10:00:00", std::nullopt},
        {"2025-13-01 10:00:00", std::nullopt},
        {"2025-03-05 24:00:00", std::nullopt},
        {"2025-03-05", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText::NormalizeDateTime(c.text), c.normal) << c.text;
    EXPECT_EQ(TimeText::FormatDateTime(1741168800), "2025-03-05 10:00:00");
    EXPECT_EQ(TimeText::StartOfDay(1741168800), 1741132800);
}

}  // namespace
}  // namespace Zorvik::Backend
