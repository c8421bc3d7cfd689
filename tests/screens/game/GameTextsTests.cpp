/*
 * Pins the exact strings GameTexts produces for the HUD, the result screen, the server and the
 * play statistics, markup included. Each formatter has its own rounding: some cut off, one rounds
 * down, one rounds halves to even and one rounds them away from zero, so the cases sit on the
 * values where these differ. Some formatters also come in a form that writes into a caller's
 * string, which has to give the same text as the returning form.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "screens/game/GameTexts.h"

namespace {

using Engine::TimeSpan;
using Zorvik::Menu::Game::GameTexts;

// Seconds run on past 59 and take at least two digits, milliseconds three. 125.004 gives "125" and
// "004"; -1.25 gives "-01" and "-250", with the sign on both parts.
TEST(GameTexts, TheClockShowsWholeSecondsAndMillisecondsWithoutMinutes) {
    struct Case {
        double seconds;
        const char* whole;
        const char* millis;
    };
    for (const Case& c : {Case{9.5, "09", "500"}, Case{125.004, "125", "004"}, Case{83.456, "83", "456"},
                          Case{0.0, "00", "000"}, Case{59.999, "59", "999"}, Case{0.05, "00", "050"},
                          Case{123456.7, "123456", "700"}, Case{-1.25, "-01", "-250"}}) {
        EXPECT_EQ(GameTexts::Clock(TimeSpan::FromSeconds(c.seconds)),
                  std::string("<size=25>WAKTU</size>\n") + c.whole + ".<size=25>" + c.millis + "</size>")
            << c.seconds;
    }
}

// The HUD formats its per-frame texts into one kept buffer: each replaces what the last left.
TEST(GameTexts, TheHudsTextsFormattedIntoAKeptBufferReadAsTheirOwn) {
    std::string out;
    // Goes from a longer text to a shorter one, so characters left over from 125.004 would show up
    // after 9.5.
    for (const double seconds : {125.004, 9.5, -1.25}) {
        const TimeSpan t = TimeSpan::FromSeconds(seconds);
        GameTexts::Clock(t, out);
        EXPECT_EQ(out, GameTexts::Clock(t)) << seconds;
    }
    GameTexts::Clock(TimeSpan::FromSeconds(83.456), out);
    EXPECT_EQ(out, "<size=25>WAKTU</size>\n83.<size=25>456</size>");
    GameTexts::Speed(87.9f, out);
    EXPECT_EQ(out, "KM/H:\n87");
    GameTexts::RunningDrift(219.9f, out);
    EXPECT_EQ(out, "<color=#ff0000ff>219</color> PTS");
    GameTexts::Speed(0.4f, out);
    EXPECT_EQ(out, "KM/H:\n0");
    // Speed rounds down, so -3.5 reads -4, while 87.9 reads 87.
    GameTexts::Speed(-3.5f, out);
    EXPECT_EQ(out, "KM/H:\n-4");
    GameTexts::Speed(1234.5f, out);
    EXPECT_EQ(out, "KM/H:\n1234");
    GameTexts::RunningDrift(0.0f, out);
    EXPECT_EQ(out, "<color=#ff0000ff>0</color> PTS");
    // Running points drop the fraction towards zero instead, so -7.9 reads -7.
    GameTexts::RunningDrift(-7.9f, out);
    EXPECT_EQ(out, "<color=#ff0000ff>-7</color> PTS");
}

TEST(GameTexts, SecondsKeepAtMostTwoDecimalsRoundingHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 is exact in binary and therefore a true half: it gives 0.13, where rounding to even
    // would give 0.12. Trailing zeros are dropped, so 5.0 is "5" and 0.001 is "0".
    for (const Case& c : {Case{5.0f, "5"}, Case{0.1375f, "0.14"}, Case{0.55f, "0.55"}, Case{0.125f, "0.13"},
                          Case{-0.55f, "-0.55"}, Case{2.5f, "2.5"}, Case{0.001f, "0"}}) {
        EXPECT_EQ(GameTexts::Seconds(c.value), c.text) << c.value;
    }
}

TEST(GameTexts, BannersAndFlashesOfAPenaltyAndABonus) {
    // Both penalty texts take the seconds added to the run as a positive number.
    EXPECT_EQ(GameTexts::PenaltyBanner(5.0f), "<size=30>penalti</size> <color=#ff0000ff>+ 5s</color>");
    EXPECT_EQ(GameTexts::Flash(5.0f), "<color=#ff0000ff>+ 5</color>");
    // 220 drift points are worth 0.55 s, shown as a negative number of seconds.
    EXPECT_EQ(GameTexts::BonusBanner(220.0f / 400.0f), "<size=30>Drifting Bonus</size> <color=#00FF08>-0.55s</color>");
    // Flash tells penalty from bonus by the sign of its argument, whereas BonusBanner takes the
    // bonus as a positive number and writes the minus itself.
    EXPECT_EQ(GameTexts::Flash(-220.0f / 400.0f), "<color=#00FF08>- 0.55</color>");
    EXPECT_EQ(GameTexts::RunningDrift(219.9f), "<color=#ff0000ff>219</color> PTS");
    EXPECT_EQ(GameTexts::TotalDrift(220.0f), "<size=25>ZORVIK POINT</size>\n220 PTS");
    EXPECT_EQ(GameTexts::Speed(87.9f), "KM/H:\n87");
}

TEST(GameTexts, ResultTimesPointsAndPenalties) {
    EXPECT_EQ(GameTexts::ResultTime(TimeSpan::FromSeconds(83.456)), "01:23:456");
    // The largest time span stands for a stage without a record and must not be formatted as a
    // time.
    EXPECT_EQ(GameTexts::BestTime(TimeSpan::MaxValue()), "No Best Time Yet");
    EXPECT_EQ(GameTexts::BestTime(TimeSpan::FromSeconds(61.5)), "01:01:500");
    struct Points {
        float value;
        const char* text;
    };
    // Halves go to the even neighbour: 182.5 gives 182 but 183.5 gives 184, and 0.5 gives 0.
    for (const Points& c : {Points{182.5f, "182"}, Points{183.5f, "184"}, Points{182.4f, "182"}, Points{182.6f, "183"},
                            Points{0.5f, "0"}, Points{1.5f, "2"}}) {
        EXPECT_EQ(GameTexts::DriftPoints(c.value), c.text) << c.value;
    }
    struct Penalty {
        float seconds;
        const char* text;
    };
    // Minutes are not padded but seconds are, so 65 s gives "1:05".
    for (const Penalty& c : {Penalty{0.0f, "0:00"}, Penalty{5.0f, "0:05"}, Penalty{10.0f, "0:10"},
                             Penalty{65.0f, "1:05"}, Penalty{125.0f, "2:05"}}) {
        EXPECT_EQ(GameTexts::Penalty(c.seconds), c.text) << c.seconds;
    }
}

TEST(GameTexts, ServerTimeTextsAndThePlayTimeForms) {
    // Always with hours and with a dot before the milliseconds, unlike ResultTime, which uses a
    // colon there and shows no hours.
    EXPECT_EQ(GameTexts::ServerTime(TimeSpan::FromSeconds(59.999)), "00:00:59.999");
    EXPECT_EQ(GameTexts::ServerTime(TimeSpan::FromSeconds(83.456)), "00:01:23.456");
    EXPECT_EQ(GameTexts::ServerTime(TimeSpan::FromSeconds(67.25)), "00:01:07.250");
    // The float seconds the run controller keeps make the same texts.
    EXPECT_EQ(GameTexts::ServerTime(TimeSpan::FromSeconds(59.999f)), "00:00:59.999");
    // The standard time-span text: a fraction only when there is one, days before a dot.
    EXPECT_EQ(GameTexts::PlayTime(TimeSpan(0, 0, 12, 34, 567)), "00:12:34.5670000");
    // The four numbers are days, hours, minutes and seconds. Without milliseconds the fraction is
    // left out; 250 ms below print as seven digits, "2500000".
    EXPECT_EQ(GameTexts::PlayTime(TimeSpan(0, 1, 2, 3)), "01:02:03");
    EXPECT_EQ(GameTexts::PlayTime(TimeSpan(2, 3, 4, 5, 0)), "2.03:04:05");
    EXPECT_EQ(GameTexts::PlayTime(TimeSpan(1, 0, 0, 0, 250)), "1.00:00:00.2500000");
    // The last play on the 12-hour clock without a mark: 13:05 is 01:05, midnight is 12.
    EXPECT_EQ(GameTexts::LastPlay(Engine::DateTime(2026, 3, 9, 13, 5, 7)), "2026-03-09 01:05:07");
    EXPECT_EQ(GameTexts::LastPlay(Engine::DateTime(2026, 3, 9, 0, 30, 0)), "2026-03-09 12:30:00");
    EXPECT_EQ(GameTexts::LastPlay(Engine::DateTime(2026, 12, 31, 11, 59, 59)), "2026-12-31 11:59:59");
}

}  // namespace
