/*
 * These tests fix the text that NumberFormat::Format produces for floats, doubles and integers.
 * Tables of value, format and expected text are run through it, grouped into custom patterns,
 * standard letter forms, the general form and integers. The groups matter because rounding
 * differs: custom patterns first reduce the value to a limited number of significant digits, while
 * F and N round the exact binary value. The last test covers formats that must throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/text/NumberFormat.h"

namespace Engine {
namespace {

// The value stays a float so that the call sees that type; widening it to double would change
// results such as the shortest text of 1.0f / 3.0f.
struct FloatCase {
    float value;
    const char* format;
    const char* text;
};

struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};

// Rows are 64-bit so that INT64_MIN fits; other integer widths are checked by separate calls after
// the table.
struct IntCase {
    std::int64_t value;
    const char* format;
    const char* text;
};

// The reduction to 7 digits decides near-ties: 0.005f is stored slightly below 0.005, becomes
// 0.005000000, and then rounds up to 0.01. A negative value keeps its sign even when its digits
// round to zero, so -0.004f gives "-0".
TEST(NumberFormatCustom, FloatTable) {
    // Floats keep 7 significant digits, then the last place rounds half away from zero.
    const FloatCase cases[] = {
        {5.0f, "0.##", "5"},
        {0.1375f, "0.##", "0.14"},
        {0.125f, "0.##", "0.13"},
        {-0.14f, "0.##", "-0.14"},
        {0.005f, "0.##", "0.01"},
        {0.004f, "0.##", "0"},
        {-0.004f, "0.##", "-0"},
        {-0.0f, "0.##", "-0"},
        {0.0f, "0.##", "0"},
        {2.5f, "0.##", "2.5"},
        {12.3456f, "0.##", "12.35"},
        {100.0f, "0.##", "100"},
        {0.1f, "0.##", "0.1"},
        {1.999f, "0.##", "2"},
        {1800.0f, "0.##", "1800"},
        {5.0f, "0.0", "5.0"},
        {0.05f, "0.0", "0.1"},
        {2.25f, "0.0", "2.3"},
        {5.0f, "0.00", "5.00"},
        {0.125f, "0.00", "0.13"},
        {2.5f, "0", "3"},
        {3.5f, "0", "4"},
        {-2.5f, "0", "-3"},
        {0.4f, "0", "0"},
        {123.456f, "0.000", "123.456"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

// Commas after the last integer digit scale by a thousand each: under "0,,.0", 12345678 becomes
// 12.345678 and prints 12.3. A comma between digit places groups instead. A percent sign
// multiplies by 100, so 0.256 is 25.6 and prints 26%. The # place prints nothing for a missing
// digit, which leaves zero under "#" as empty text, while 0 pads. The minus sign goes before the
// whole pattern, literals included, hence "-(12)".
TEST(NumberFormatCustom, DoubleTable) {
    // Doubles keep 15 significant digits first: 1.005 is stored as 1.00499999999999989... but
    // formats as 1.01.
    const DoubleCase cases[] = {
        {1.005, "0.##", "1.01"},
        {2.675, "0.##", "2.68"},
        {1234567.891, "0.##", "1234567.89"},
        {-0.04, "0.0", "-0.0"},
        {1.005, "0.00", "1.01"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {1234567.0, "#,0", "1,234,567"},
        {-1234.5, "#,0", "-1,235"},
        {999.5, "#,0", "1,000"},
        {0.0, "#,0", "0"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567.891, "#,0.##", "1,234,567.89"},
        {0.0, "#", ""},
        {0.5, "#.##", ".5"},
        {7.0, "00", "07"},
        {123.0, "00", "123"},
        {0.256, "0%", "26%"},
        {12345.0, "0,", "12"},
        {12345678.0, "0,,.0", "12.3"},
        {5.0, "'PTS' 0", "PTS 5"},
        {5.0, R"(\#0)", "#5"},
        {5.0, "0 \"s\"", "5 s"},
        {5.0, "-0", "-5"},
        {12.0, "0.00s", "12.00s"},
        {1e20, "0", "100000000000000000000"},
        {123.456, "00000.0", "00123.5"},
        {12.5, ".##", "12.5"},
        {5.0, "#,##0", "5"},
        {5.0, "#,000", "005"},
        {1234567.0, "0,000", "1,234,567"},
        {1234.5, "00.00", "1234.50"},
        {0.6, "##", "1"},
        {-12.0, "(0)", "-(12)"},
        {0.05, "#.#", ".1"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormatStandard, FixedAndNumberForms) {
    // Without a number, N and F use two decimals. Exact ties go to the even digit, so F0 turns 2.5
    // into 2 and 3.5 into 4, where the custom "0" turns 2.5 into 3.
    const DoubleCase cases[] = {
        {1234567.5, "N0", "1,234,568"},
        {-1234.4, "N0", "-1,234"},
        {1234.567, "N2", "1,234.57"},
        {0.0, "N2", "0.00"},
        {1234.567, "N", "1,234.57"},
        {2.675, "F2", "2.67"},  // binary value lies below
        {1.5, "F2", "1.50"},
        {-0.001, "F2", "-0.00"},
        {3.14159, "F", "3.14"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {123.0, "f1", "123.0"},
        {999999.999, "N2", "1,000,000.00"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    // F rounds the exact binary value; a custom form rounds the 7-digit float text.
    EXPECT_EQ(NumberFormat::Format(2.675f, "F2"), "2.67");
    // The stored float is about 2.67499995, which F2 rounds down. Seven digits make it 2.675000,
    // and that tie rounds away from zero.
    EXPECT_EQ(NumberFormat::Format(2.675f, "0.00"), "2.68");
}

TEST(NumberFormatStandard, GeneralIsShortestRoundTrip) {
    // An empty format gives the fewest digits that read back to the same float. Exponent form
    // depends on the digits as well as the size: 1e7f prints 1E+07, while the larger 16777216
    // prints in full. Small values switch between 0.0001 and 0.00001.
    const FloatCase floats[] = {
        {1800.0f, "", "1800"},
        {45.5f, "", "45.5"},
        {0.1f, "", "0.1"},
        {1e7f, "", "1E+07"},
        {16777216.0f, "", "16777216"},
        {1234567.0f, "", "1234567"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {-0.0f, "", "-0"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {83.456f, "G", "83.456"},
        {-1.5f, "R", "-1.5"},
        {0.14f, "", "0.14"},
        {1.0f / 3.0f, "", "0.33333334"},
    };
    for (const FloatCase& c : floats) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value;
    // A precision after G counts significant digits. 1234.5 under G4 is a tie that goes to the
    // even 1234; under G3 four integer digits no longer fit, so it becomes 1.23E+03. NaN and the
    // infinities ignore the pattern.
    const DoubleCase doubles[] = {
        {0.1, "", "0.1"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {123456789.123, "", "123456789.123"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {-2.5e-5, "G", "-2.5E-05"},
        {1e300, "", "1E+300"},
        {1234.5, "G4", "1234"},
        {1234.5, "G3", "1.23E+03"},
        {0.000123456, "g2", "0.00012"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "0.##", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "N2", "-Infinity"},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormatIntegers, Table) {
    // D pads the digits and does not count the sign, so -5 under D2 is -05. Unlike the
    // floating-point "-0" rows, -1 under "0," scales to zero and loses its sign. INT64_MIN is the
    // hard case: its magnitude does not fit in a signed 64-bit integer, so it cannot simply be
    // negated before printing.
    const IntCase cases[] = {
        {7, "D2", "07"},
        {123, "D2", "123"},
        {-5, "D2", "-05"},
        {0, "D2", "00"},
        {45, "D3", "045"},
        {7, "D", "7"},
        {7, "d2", "07"},
        {123, "", "123"},
        {-5, "G", "-5"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N2", "-1,234.00"},
        {7, "F2", "7.00"},
        {12345, "G3", "1.23E+04"},
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {5, "0.##", "5"},
        {-5, "0.00", "-5.00"},
        {0, "0.##", "0"},
        {-1, "0,", "0"},
        {1800, "0", "1800"},
        {INT64_MIN, "", "-9223372036854775808"},
        {INT64_MIN, "D25", "-0000009223372036854775808"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(NumberFormat::Format(7), "7");
    // This value is above the signed 64-bit maximum, so passing it through int64_t would print -1.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(NumberFormat::Format(static_cast<short>(-3), "D2"), "-03");
    EXPECT_EQ(NumberFormat::Format(200u, "N0"), "200");
}

TEST(NumberFormat, UnsupportedFormsAreMisuse) {
    // Section separators, exponent patterns and these letters are refused for both a double and an
    // int, so the two paths must reject the same set.
    for (const char* format : {"0;(0)", "0.00E+0", "0e0", "X", "P", "C", "E2", "Q"}) {
        EXPECT_THROW((void)NumberFormat::Format(1.5, format), std::invalid_argument) << format;
        EXPECT_THROW((void)NumberFormat::Format(15, format), std::invalid_argument) << format;
    }
    // The same format is valid for integers in the table above; the argument's type decides.
    EXPECT_THROW((void)NumberFormat::Format(1.5, "D2"), std::invalid_argument);  // D is for integers
    EXPECT_THROW((void)NumberFormat::Format(1.5, "'open"), std::invalid_argument);
    // A backslash must have a character after it to copy, so one at the end of the pattern throws.
    EXPECT_THROW((void)NumberFormat::Format(1.5, R"(0\)"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
