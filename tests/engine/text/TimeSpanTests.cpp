/*
 * Checks how a time span, held as a signed 64-bit tick count, is written, read, taken apart and
 * calculated with. Most tests walk a table that pairs a text or format with a tick count, so one
 * row is one rule. Two kinds of failure are kept apart: text that does not fit gives an empty
 * optional, while a malformed format or a result outside the tick range throws. The formatting and
 * parsing tests share the tick constants, and some tables are checked in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"
#include "tests/engine/text/TextPrinters.h"

namespace Engine {

namespace {

// One tick is 100 ns, as the row where 1 tick reads 00:00:00.0000001 shows. The tables build their
// expected values from these units, so 1 * kMinute + 23 * kSecond + 456 * kMs is 834560000 ticks.
constexpr std::int64_t kMs = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;

struct TextCase {
    std::int64_t ticks;
    const char* text;
};

// The default text and the "c" form must agree, and both Parse and ParseExact must give back the
// same ticks. The INT64_MIN row is one tick larger in magnitude than INT64_MAX, so a reader that
// built the positive value first and then negated it would overflow.
TEST(TimeSpanConstantForm, WritesAndReadsBack) {
    const TextCase cases[] = {
        {0, "00:00:00"},
        {1 * kMinute + 23 * kSecond + 456 * kMs, "00:01:23.4560000"},
        {12 * kMinute + 34 * kSecond + 567 * kMs, "00:12:34.5670000"},
        {1, "00:00:00.0000001"},
        {-90 * kSecond, "-00:01:30"},
        {1 * kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "1.02:03:04"},
        {23 * kHour + 59 * kMinute + 59 * kSecond + 9999999, "23:59:59.9999999"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text);
        EXPECT_EQ(TimeSpan(c.ticks).ToString("c"), c.text);
        const std::optional<TimeSpan> parsed = TimeSpan::Parse(c.text);
        // ASSERT leaves the test here on failure, so the empty optional is not dereferenced on the
        // next line.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        // Comparing the optional itself needs no check beforehand, since an empty one equals no
        // TimeSpan.
        EXPECT_EQ(TimeSpan::ParseExact(c.text, "c"), TimeSpan(c.ticks)) << c.text;
    }
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
}

// "g" leaves out zero days and trailing zeros of the fraction, while "G" writes the days and seven
// fraction digits even when they are zero. Hours are not padded in "g", hence -2:3:00:00 for minus
// 2 days 3 hours.
TEST(TimeSpanGeneralForms, ShortAndLong) {
    const TimeSpan span(1500 * kMs);
    EXPECT_EQ(span.ToString("g"), "0:00:01.5");
    EXPECT_EQ(span.ToString("G"), "0:00:00:01.5000000");
    EXPECT_EQ(TimeSpan(-(2 * kDay + 3 * kHour)).ToString("g"), "-2:3:00:00");
}

struct CustomCase {
    std::int64_t ticks;
    const char* format;
    const char* text;
};

// Custom forms print components, not totals, so 61 minutes under mm give 01 and the hour is lost
// unless the format asks for it. Lowercase f keeps zeros and uppercase F drops trailing ones, but
// the escaped dot before F stays: exactly 5 s gives "05.". A percent sign makes a single letter a
// custom format.
TEST(TimeSpanCustomFormat, Table) {
    const std::int64_t run = 1 * kMinute + 23 * kSecond + 456 * kMs;  // 01:23.456
    const CustomCase cases[] = {
        {run, R"(mm\:ss\.fff)", "01:23.456"},
        {run, R"(mm\:ss\:fff)", "01:23:456"},  // result screen
        {run, R"(mm\:ss)", "01:23"},
        {-run, R"(mm\:ss\.fff)", "01:23.456"},  // custom forms show no sign
        {1 * kHour + 2 * kMinute + 3 * kSecond + 45 * kMs, R"(hh\:mm\:ss\.fff)", "01:02:03.045"},
        {61 * kMinute, R"(mm\:ss)", "01:00"},             // minutes of the hour
        {5 * kSecond + 678 * kMs, R"(ss\.ff)", "05.67"},  // fractions are cut, not rounded
        {5 * kSecond + 678 * kMs, R"(ss\.f)", "05.6"},
        {5 * kSecond + 500 * kMs, R"(ss\.FFF)", "05.5"},
        {5 * kSecond, R"(ss\.FFF)", "05."},
        {5 * kSecond + 1234567, "fffffff", "1234567"},
        {5 * kSecond + 1234500, "FFFFFFF", "12345"},
        {5 * kSecond, "%s", "5"},
        {65 * kSecond, R"(%m)", "1"},
        {1 * kHour + 2 * kMinute + 3 * kSecond, R"(h\:m\:s)", "1:2:3"},
        {3 * kDay + 4 * kHour, R"(dd\.hh\:mm)", "03.04:00"},
        {3 * kDay, R"(d\d)", "3d"},
        {12 * kDay, "dddd", "0012"},
        {run, R"(mm'm 'ss's')", "01m 23s"},
        {run, R"(mm"m"ss)", "01m23"},
        {TimeSpan::MaxValue().Ticks(), R"(dddddddd\.hh\:mm\:ss\.fffffff)", "10675199.02:48:05.4775807"},
    };
    for (const CustomCase& c : cases) EXPECT_EQ(TimeSpan(c.ticks).ToString(c.format), c.text) << c.format;
}

// A bare colon is an error here: separators must be escaped or quoted. Runs longer than a
// component allows, an open quote, a trailing backslash and a lone percent sign are refused as
// well.
TEST(TimeSpanCustomFormat, MalformedFormatsAreMisuse) {
    const char* formats[] = {"mm:ss", "hhh", "mmm", "sss", "ffffffff", "ddddddddd", "x", "'open", R"(mm\)", "%", "%%"};
    for (const char* f : formats) EXPECT_THROW((void)TimeSpan(kSecond).ToString(f), std::invalid_argument) << f;
    // A bad format throws even when the text would suit it, and so does one that names the same
    // component twice.
    EXPECT_THROW((void)TimeSpan::ParseExact("01:02", "mm:ss"), std::invalid_argument);
    EXPECT_THROW((void)TimeSpan::ParseExact("01:02", R"(mm\:mm)"), std::invalid_argument);
}

struct ParseCase {
    const char* text;
    const char* format;
    std::int64_t ticks;
};

// A single m or s reads one or two digits, so m\:s takes both 1:2 and 12:34. FFF reads from none
// up to three digits, which is why "05." is accepted. The last row shows that a standard format
// name works in place of a custom pattern.
TEST(TimeSpanParseExact, AcceptsExactlyTheFormat) {
    const ParseCase cases[] = {
        {"01:23.456", R"(mm\:ss\.fff)", 1 * kMinute + 23 * kSecond + 456 * kMs},
        {"00:00.000", R"(mm\:ss\.fff)", 0},
        {"59:59.999", R"(mm\:ss\.fff)", 59 * kMinute + 59 * kSecond + 999 * kMs},
        {"01:02:03.045", R"(hh\:mm\:ss\.fff)", 1 * kHour + 2 * kMinute + 3 * kSecond + 45 * kMs},
        {"23:00:00.000", R"(hh\:mm\:ss\.fff)", 23 * kHour},
        {"01:23:456", R"(mm\:ss\:fff)", 1 * kMinute + 23 * kSecond + 456 * kMs},
        {"1:2", R"(m\:s)", 62 * kSecond},
        {"12:34", R"(m\:s)", 12 * kMinute + 34 * kSecond},
        {"05.", R"(ss\.FFF)", 5 * kSecond},
        {"05.5", R"(ss\.FFF)", 5 * kSecond + 500 * kMs},
        {"3.04:05", R"(d\.hh\:mm)", 3 * kDay + 4 * kHour + 5 * kMinute},
        {"01m 23s", R"(mm'm 'ss's')", 83 * kSecond},
        {"00:01:30", "c", 90 * kSecond},
    };
    for (const ParseCase& c : cases) {
        const std::optional<TimeSpan> parsed = TimeSpan::ParseExact(c.text, c.format);
        ASSERT_TRUE(parsed.has_value()) << c.text << " as " << c.format;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text << " as " << c.format;
    }
}

// The formats are valid and the text is at fault, so the answer is an empty optional and not an
// exception. Nothing is trimmed or skipped: a space at either end fails, although Parse accepts
// surrounding spaces.
TEST(TimeSpanParseExact, RejectsTextThatDoesNotFit) {
    const std::pair<const char*, const char*> cases[] = {
        {"61:00.000", R"(mm\:ss\.fff)"},   // minutes beyond 59
        {"01:60.000", R"(mm\:ss\.fff)"},   // seconds beyond 59
        {"1:23.456", R"(mm\:ss\.fff)"},    // mm needs two digits
        {"01:23.45", R"(mm\:ss\.fff)"},    // fff needs three
        {"01:23.4567", R"(mm\:ss\.fff)"},  // left over
        {"01-23.456", R"(mm\:ss\.fff)"},   // wrong separators
        {"01:23,456", R"(mm\:ss\.fff)"},
        {"01:23:456", R"(mm\:ss\.fff)"},
        {"", R"(mm\:ss\.fff)"},
        {" 01:23.456", R"(mm\:ss\.fff)"},
        {"01:23.456 ", R"(mm\:ss\.fff)"},
        {"-01:23.456", R"(mm\:ss\.fff)"},
        {"ab:cd.efg", R"(mm\:ss\.fff)"},
        {"24:00:00.000", R"(hh\:mm\:ss\.fff)"},
        {"00:01:30.5", R"(hh\:mm\:ss\.fff)"},
        {"123:4", R"(m\:s)"},
        {"05.1234", R"(ss\.FFF)"},
    };
    for (const auto& [text, format] : cases) {
        EXPECT_FALSE(TimeSpan::ParseExact(text, format).has_value()) << '"' << text << "\" as " << format;
    }
}

// Parse chooses the meaning of each number from the number of parts: "5" is days, "1:30" is hours
// and minutes, and four parts start with days, whether a dot or a colon follows them.
TEST(TimeSpanParse, GeneralFormsTable) {
    struct Accepted {
        const char* text;
        std::int64_t ticks;
    };
    const Accepted accepted[] = {
        {"00:01:30", 90 * kSecond},
        {"1:30", 1 * kHour + 30 * kMinute},
        {"5", 5 * kDay},
        {"1.02:03:04.5", 1 * kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 500 * kMs},
        {"1:02:03:04", 1 * kDay + 2 * kHour + 3 * kMinute + 4 * kSecond},
        {"1.02:03", 1 * kDay + 2 * kHour + 3 * kMinute},
        {"  00:00:01  ", kSecond},
        {"-00:01:30", -90 * kSecond},
        {"00:00:00.1", 100 * kMs},
        {"00:00:00.0000001", 1},
    };
    for (const Accepted& c : accepted) {
        const std::optional<TimeSpan> parsed = TimeSpan::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    }
    // Out-of-range text is refused without throwing. 10675199.02:48:05.4775808 is one tick past
    // INT64_MAX, although the same digits with a minus sign are INT64_MIN and do parse. A leading
    // plus is refused too.
    const char* rejected[] = {"",
                              "   ",
                              "24:00:00",
                              "00:60:00",
                              "00:00:60",
                              "1:2:3:4:5",
                              "00:00:00.12345678",
                              "10675199.02:48:05.4775808",
                              "abc",
                              "1::2",
                              "00:00:",
                              "-",
                              "1.2.3",
                              "00:01:30x",
                              "123:00",
                              "+00:01:30",
                              "10675200",
                              "00.00:00:00.1.2"};
    for (const char* text : rejected) EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << '"' << text << '"';
}

TEST(TimeSpanValue, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // 1 day, 2 h, 3 min, 4 s and 5 ms are 86400 + 7200 + 180 + 4 + 0.005 seconds.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
    // The sign goes to each component: minus 1 h 30 min has hours -1 and minutes -30, and
    // Duration() removes it.
    const TimeSpan negative = -TimeSpan(1, 30, 0);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));  // components may exceed their range
    // The play-time label's parts: 1 h 2 min 3.045 s.
    const TimeSpan played = *TimeSpan::ParseExact("01:02:03.045", R"(hh\:mm\:ss\.fff)");
    EXPECT_EQ(StringFormat::Format("{0}d {1}h {2}m {3}.{4}s", played.Days(), played.Hours(), played.Minutes(),
                                   played.Seconds(), played.Milliseconds()),
              "0d 1h 2m 3.45s");
}

TEST(TimeSpanValue, FromDoublesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(83.456).Ticks(), 834560000);
    // The float widens to about 83.4560013, which still falls in millisecond 456.
    EXPECT_EQ(TimeSpan::FromSeconds(83.456f).Milliseconds(), 456);
    // 78043.43 is stored a hair below; cutting instead of rounding would read .4299999.
    EXPECT_EQ(TimeSpan::FromSeconds(78043.43).ToString(), "21:40:43.4300000");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), -TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(25), TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // This is 0.4 of a tick and rounds down to 0; the next value is 0.6 of a tick and rounds up to
    // 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000006).Ticks(), 1);
    // At this size a double counting days cannot tell neighbouring ticks apart, yet the largest
    // span must come back as itself instead of overflowing.
    EXPECT_EQ(TimeSpan::FromDays(TimeSpan::MaxValue().TotalDays()), TimeSpan::MaxValue());
    EXPECT_THROW((void)TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromSeconds(1e300), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromDays(-1e15), std::overflow_error);
}

TEST(TimeSpanValue, ArithmeticAndComparison) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan(0, 2, 0));
    EXPECT_EQ(a - b, TimeSpan(0, 1, 0));
    EXPECT_EQ(b - a, -TimeSpan(0, 1, 0));
    // 90 s times 2.5 is 225 s, or 3 min 45 s; the division below gives 22.5 s.
    EXPECT_EQ(a * 2.5, TimeSpan(0, 3, 45));
    EXPECT_EQ(a / 4.0, TimeSpan(22500 * kMs));
    TimeSpan total = a;
    total += *TimeSpan::Parse("00:00:30");
    EXPECT_EQ(total, TimeSpan(0, 2, 0));
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::MaxValue(), a);
    EXPECT_LE(TimeSpan::Zero(), b);
    EXPECT_NE(a, b);
    EXPECT_THROW((void)(TimeSpan::MaxValue() + TimeSpan(1)), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::MinValue() - TimeSpan(1)), std::overflow_error);
    // The lowest value has no positive counterpart in 64 bits, so both negating it and taking its
    // duration must throw.
    EXPECT_THROW((void)(-TimeSpan::MinValue()), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::MinValue().Duration(), std::overflow_error);
    // Too large components throw out_of_range, whereas arithmetic throws overflow_error. The two
    // share no base below std::exception, so a handler for one misses the other.
    EXPECT_THROW((void)TimeSpan(2'000'000'000, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanValue, ServerTimeTextFromParts) {
    // The time text sent with a run: hours, minutes, seconds and milliseconds, zero-padded.
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {1 * kMinute + 7 * kSecond + 250 * kMs, "00:01:07.250"},
        {0, "00:00:00.000"},
        {12 * kHour + 3 * kMinute + 4 * kSecond + 5 * kMs, "12:03:04.005"},
        {83 * kSecond + 456 * kMs + 9999, "00:01:23.456"},
    };
    for (const Case& c : cases) {
        const TimeSpan t(c.ticks);
        EXPECT_EQ(
            StringFormat::Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", t.Hours(), t.Minutes(), t.Seconds(), t.Milliseconds()),
            c.text);
        // The same text reads back as hours, minutes, seconds and milliseconds.
        EXPECT_EQ(TimeSpan::ParseExact(c.text, R"(hh\:mm\:ss\.fff)")->Ticks(), c.ticks / kMs * kMs);
    }
}

}  // namespace
}  // namespace Engine
