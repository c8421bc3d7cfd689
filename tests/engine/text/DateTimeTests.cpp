/*
 * These tests pin down the behaviour of DateTime: calendar maths, text formatting, three ways of
 * parsing, arithmetic and the local clock. The fixture swaps the process's TZ variable around each
 * test, so expected texts can contain a fixed +07:00 offset and UTC inputs have one known local
 * result. Most tests walk a table of inputs and expected results, streaming the input into the
 * message so that a failing row can be identified. Two error styles are kept apart: bad
 * components, results out of range and bad format strings throw, while text that cannot be parsed
 * gives an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/DateTime.h"
#include "tests/engine/text/TextPrinters.h"

namespace Engine {

namespace {

// Runs with a fixed local zone seven hours east of UTC without daylight saving, so offsets and
// conversions are the same on every machine.
class DateTimeTest : public testing::Test {
protected:
    // googletest builds a fresh fixture for each test and calls this before the body. The old zone
    // must be read before setenv replaces it. It is copied into a string because the pointer from
    // getenv may stop being valid once the environment changes.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedZone = tz;
        // POSIX zone strings count the offset westwards, so the minus sign means east: local time
        // is UTC plus 7 hours.
        setenv("TZ", "XYZ-7", 1);
        // Makes the C library reread TZ; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    // Puts the environment back, telling a TZ that was unset from one that was set to an empty
    // string, since the two can select different zones.
    void TearDown() override {
        if (savedZone) setenv("TZ", savedZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Empty when TZ was not set before the test.
    std::optional<std::string> savedZone;
};

TEST_F(DateTimeTest, CalendarComponents) {
    struct Case {
        int year, month, day;
        int dayOfWeek;  // 0 Sunday
        int dayOfYear;
    };
    // The rows sit on leap-year edges. Day 60 is 29 February in 2000 and 2024 (31 + 29), but 1
    // March in 1900 (31 + 28 + 1), because a century year is a leap year only when divisible by
    // 400.
    const Case cases[] = {
        {1, 1, 1, 1, 1},        {1970, 1, 1, 4, 1},     {2000, 2, 29, 2, 60},
        {2024, 2, 29, 4, 60},   {2024, 3, 5, 2, 65},    {2023, 12, 31, 0, 365},
        {2024, 12, 31, 2, 366}, {9999, 12, 31, 5, 365}, {1900, 3, 1, 4, 60},
    };
    for (const Case& c : cases) {
        const DateTime d(c.year, c.month, c.day, 13, 5, 9, 123);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 5);
        EXPECT_EQ(d.Second(), 9);
        EXPECT_EQ(d.Millisecond(), 123);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
    }
    // A tick is 100 ns, counted from 0001-01-01: 719,162 days times 864,000,000,000 ticks a day
    // gives this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The last representable tick, so all seven fraction digits are 9.
    EXPECT_EQ(DateTime::MaxValue().ToRoundTripText(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

// Constructing from impossible components throws, unlike the parsers below, which report the same
// 29 February 2023 as an empty result.
TEST_F(DateTimeTest, InvalidComponentsAreMisuse) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW((void)DateTime::FromTicks(-1), std::out_of_range);
}

TEST_F(DateTimeTest, CustomAndStandardFormats) {
    // Tuesday 5 March 2024, 14:07:09.0451234.
    const DateTime d = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(451234);
    // A lone letter is a standard format, and a leading % turns it into a custom one: "d" gives
    // 03/05/2024 but "%d" gives 5. Fractions are cut, not rounded: .0451234 under "FF" gives 04,
    // where rounding would give 05. Quoted or backslashed letters are copied as they stand.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yyyy-MM-dd hh:mm:ss", "2024-03-05 02:07:09"},  // 12-hour clock, no AM/PM mark
        {"dd/MM/yyyy", "05/03/2024"},
        {"d/M/yy", "5/3/24"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"ddd MMM", "Tue Mar"},
        {"h:mm tt", "2:07 PM"},
        {"%t", "P"},
        {"%d", "5"},
        {"%h", "2"},
        {"fff", "045"},
        {"fffffff", "0451234"},
        {"FFFFFFF", "0451234"},
        {"ss.FF", "09.04"},
        {R"(HH\h mm'm')", "14h 07m"},
        {"zzz", "+07:00"},
        {"zz", "+07"},
        {"%z", "+7"},
        {"%K", "+07:00"},
        {"yyyyy", "02024"},
        {"gg", "A.D."},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"s", "2024-03-05T14:07:09"},
        {"o", "2024-03-05T14:07:09.0451234+07:00"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"Y", "2024 March"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(d.ToString(format), text) << format;
    EXPECT_EQ(d.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(d.ToRoundTripText(), "2024-03-05 14:07:09.0451234");

    const DateTime midnight(2009, 6, 1);
    // Hour 0 shows as 12 on the 12-hour clock, and a single y is the year modulo 100 without
    // padding, so 2009 gives 9.
    EXPECT_EQ(midnight.ToString("h tt y"), "12 AM 9");
    EXPECT_EQ(midnight.ToString("ss.FFF"), "00");  // no fraction: the point goes too
    EXPECT_EQ(DateTime(2009, 6, 1, 12, 0, 0).ToString("hh tt"), "12 PM");
    // Seven fraction digits already reach a single tick, so an eighth f is refused. The next two
    // formats fail on an unclosed quote and an unknown letter.
    EXPECT_THROW((void)d.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW((void)d.ToString("'open"), std::invalid_argument);
    EXPECT_THROW((void)d.ToString("Q"), std::invalid_argument);
}

TEST_F(DateTimeTest, RoundTripTextReadsBackExactly) {
    // Covers a value with single-tick precision, both ends of the range, a leap day and a plain
    // midnight.
    const DateTime samples[] = {
        DateTime(2024, 3, 5, 14, 7, 9).AddTicks(451234), DateTime(1, 1, 1),    DateTime::MaxValue(),
        DateTime(2000, 2, 29, 23, 59, 59, 999),          DateTime(2024, 3, 5),
    };
    for (const DateTime& d : samples) {
        const std::string text = d.ToRoundTripText();
        // An empty optional compares unequal to a value, so a failed parse fails the check without
        // being dereferenced.
        EXPECT_EQ(DateTime::ParseRoundTrip(text), d) << text;
        EXPECT_EQ(DateTime::Parse(text), d) << text;
    }
    // ParseRoundTrip is stricter than Parse: missing or three-digit fractions are refused here,
    // though Parse reads the first of these texts.
    EXPECT_FALSE(DateTime::ParseRoundTrip("2024-03-05 14:07:09").has_value());
    EXPECT_FALSE(DateTime::ParseRoundTrip("2024-03-05 14:07:09.045").has_value());
}

TEST_F(DateTimeTest, ParseExactAcceptsTheFormat) {
    // A format without a date takes the current local day, so the clock-only rows are built on it:
    // 2:07 pm is today plus 14 * 60 + 7 = 847 minutes.
    const DateTime today = DateTime::Today();
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Two-digit years are spread over two centuries: 24 becomes 2024 and 75 becomes 1975. Names
    // match in any case, and FFF accepts zero digits after the point. In the +03:00 row, 10:00 is
    // 07:00 UTC and therefore 14:00 local.
    const Case cases[] = {
        {"05/03/2024", "dd/MM/yyyy", DateTime(2024, 3, 5)},
        {"2024-03-05 02:07:09", "yyyy-MM-dd hh:mm:ss", DateTime(2024, 3, 5, 2, 7, 9)},
        {"5/3/24", "d/M/yy", DateTime(2024, 3, 5)},
        {"5/3/75", "d/M/yy", DateTime(1975, 3, 5)},
        {"Tuesday, March 5 2024", "dddd, MMMM d yyyy", DateTime(2024, 3, 5)},
        {"tue mar 05 2024", "ddd MMM dd yyyy", DateTime(2024, 3, 5)},
        {"2:07 pm", "h:mm tt", today.AddMinutes(14 * 60 + 7)},
        {"12:30 AM", "hh:mm tt", today.AddMinutes(30)},
        {"12:30 PM", "hh:mm tt", today.AddMinutes(12 * 60 + 30)},
        {"2024-03-05 14:07:09.045", "yyyy-MM-dd HH:mm:ss.fff", DateTime(2024, 3, 5, 14, 7, 9, 45)},
        {"2024-03-05 14:07:09.", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 3, 5, 14, 7, 9)},
        // Offsets are converted to local time (UTC+7 here).
        {"2024-03-05T07:07:09Z", "yyyy-MM-dd'T'HH:mm:ssK", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05 10:00 +03:00", "yyyy-MM-dd HH:mm zzz", DateTime(2024, 3, 5, 14, 0, 0)},
        {"2024-03-05T14:07:09", "s", DateTime(2024, 3, 5, 14, 7, 9)},
        {"03/05/2024 14:07:09", "G", DateTime(2024, 3, 5, 14, 7, 9)},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.format);
        // ASSERT leaves the test on failure, which keeps the dereference below from reading an
        // empty optional.
        ASSERT_TRUE(parsed.has_value()) << c.text << " as " << c.format;
        // The text form has seven fraction digits, so comparing it still catches a difference of
        // one tick.
        EXPECT_EQ(parsed->ToRoundTripText(), c.expected.ToRoundTripText()) << c.text << " as " << c.format;
    }
}

TEST_F(DateTimeTest, ParseExactRejectsTextThatDoesNotFit) {
    // Beyond impossible dates, the format's widths are binding: MM needs two digits and yyyy four.
    // Trailing text, even one space, is refused, a weekday must agree with the date, and hh stops
    // at 12.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-30", "yyyy-MM-dd"},
        {"2023-02-29", "yyyy-MM-dd"},
        {"2024-3-05", "yyyy-MM-dd"},
        {"", "yyyy-MM-dd"},
        {"2024/03/05", "yyyy-MM-dd"},
        {"2024-03-05 ", "yyyy-MM-dd"},
        {"24-03-05", "yyyy-MM-dd"},
        {"Monday, March 5 2024", "dddd, MMMM d yyyy"},  // 5 March 2024 is a Tuesday
        {"13:00 PM", "hh:mm tt"},
        {"24:00", "HH:mm"},
        {"2024-03-05 10:60", "yyyy-MM-dd HH:mm"},
        {"2024-13-05", "yyyy-MM-dd"},
        {"Marc 5", "MMMM d"},
        {"2024-03-05 10:00 +3", "yyyy-MM-dd HH:mm zzz x"},
    };
    for (const auto& [text, format] : cases) {
        EXPECT_FALSE(DateTime::ParseExact(text, format).has_value()) << '"' << text << "\" as " << format;
    }
}

TEST_F(DateTimeTest, ParseReadsTheUsualForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slashed dates are read month first, so 3/5/2024 is 5 March. Surrounding spaces are ignored
    // here, unlike in ParseExact, and a fraction of .5 means 500 ms.
    const Case cases[] = {
        {"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.123", DateTime(2024, 3, 5, 14, 7, 9, 123)},
        {"2024-03-05 14:07", DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-3-5", DateTime(2024, 3, 5)},
        {"  2024-03-05  ", DateTime(2024, 3, 5)},
        {"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024 2:07:09 PM", DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024", DateTime(2024, 3, 5)},
        {"2024-03-05T07:07:09Z", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T07:07:09.5+00:00", DateTime(2024, 3, 5, 14, 7, 9, 500)},
        // What the play-time update writes: the hour of a 12-hour clock without its mark.
        {"2024-03-05 02:07:09", DateTime(2024, 3, 5, 2, 7, 9)},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << parsed->ToRoundTripText();
    }
    // Dots do not separate date parts, and a leftover character after a valid date makes the whole
    // text fail.
    for (const char* text : {"", "hello", "2024-13-01", "05.03.2024", "2024-03-05 25:00", "2024-03-05X"}) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST_F(DateTimeTest, ArithmeticAcrossBoundaries) {
    const DateTime d(2024, 3, 1, 0, 0, 0);
    EXPECT_EQ(d.AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1.5), DateTime(2024, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(d.AddHours(36).Day(), 2);
    EXPECT_EQ(d.AddMinutes(-1), DateTime(2024, 2, 29, 23, 59, 0));
    // Fractional amounts keep tick precision: half a millisecond is 5000 ticks.
    EXPECT_EQ(d.AddMilliseconds(0.5).Ticks() - d.Ticks(), 5000);
    // Four arguments are days, hours, minutes and seconds, so 24 h 30 min is (1, 0, 30, 0). With
    // three, as in the next line, they start at hours.
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0) - DateTime(2024, 3, 4, 11, 30, 0), TimeSpan(1, 0, 30, 0));
    EXPECT_EQ(d + TimeSpan(0, 1, 0), d.AddMinutes(1));
    EXPECT_EQ(d - TimeSpan(1, 0, 0, 0), DateTime(2024, 2, 29));
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 7, 9, 45));
    EXPECT_LT(d, t);
    EXPECT_THROW((void)DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // A billion days is 8.64e20 ticks, more than a signed 64-bit count can hold, so the range
    // check has to work before any such conversion.
    EXPECT_THROW((void)d.AddDays(1e9), std::out_of_range);
}

TEST_F(DateTimeTest, NowIsTheLocalClock) {
    // The clock is read on both sides of Now(), giving bounds that hold however long the calls
    // take.
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::Now();
    const std::time_t after = std::time(nullptr);
    // Converts through the C library as an independent reference; tm_year counts from 1900 and
    // tm_mon from 0.
    auto local = [](std::time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        return DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    };
    EXPECT_LE(local(before), now);
    // std::time drops the fraction that Now() may carry. If now is at 10.7 s and after reads 10,
    // the added second makes the limit 11.
    EXPECT_LT(now, local(after).AddSeconds(1));
    EXPECT_EQ(DateTime::Today(), now.Date());
}

}  // namespace
}  // namespace Engine
