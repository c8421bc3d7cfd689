// The texts of the driving scene's screens: the HUD's clock, speed, points, banners and flashes,
// the result screen's times and the time texts sent to the server. Every number goes through the
// engine's .NET-style formatters, so the screens read as the designers wrote them.
#pragma once

#include <cmath>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Zorvik::Menu::Game {

class GameTexts {
public:
    GameTexts() = delete;

    // --- heads-up display ---
    // "<size=25>WAKTU</size>\n" whole seconds (two digits at least) ".<size=25>" milliseconds
    // (three digits) "</size>"; minutes are not split off.
    static std::string Clock(Engine::TimeSpan time);
    // "KM/H:\n" and the speed rounded down (km/h).
    static std::string Speed(float kilometresPerHour);
    // The running drift points, truncated: "<color=#ff0000ff>{0}</color> PTS".
    static std::string RunningDrift(float points);
    // The same three into out, which is replaced: the HUD formats them every frame into kept
    // buffers, so they cost no allocation once the buffers have grown.
    static void Clock(Engine::TimeSpan time, std::string& out);
    static void Speed(float kilometresPerHour, std::string& out);
    static void RunningDrift(float points, std::string& out);
    // The whole numbers Speed and RunningDrift show: the same number, the same text.
    static int ShownSpeed(float kilometresPerHour) { return static_cast<int>(std::floor(kilometresPerHour)); }
    static int ShownDrift(float points) { return static_cast<int>(points); }
    // The drift bonus banner for a bonus of seconds (positive), shown negative: "-0.14s".
    static std::string BonusBanner(float bonusSeconds);
    // The penalty banner: "+ 5s".
    static std::string PenaltyBanner(float seconds);
    // The flash of a time change: red "+ t" for t >= 0, green "- |t|" below.
    static std::string Flash(float seconds);
    // "<size=25>ZORVIK POINT</size>\n{0} PTS" with the total points.
    static std::string TotalDrift(float points);
    // At most two decimals, no trailing zeros, halves away from zero ("0.##").
    static std::string Seconds(float seconds);

    // --- result screen ---
    static constexpr const char* kNoBestTime = "No Best Time Yet";
    // Minutes, seconds and milliseconds: "01:23:456".
    static std::string ResultTime(Engine::TimeSpan time);
    // The best time, or kNoBestTime for TimeSpan::MaxValue().
    static std::string BestTime(Engine::TimeSpan best);
    // The drift points rounded to the nearest integer, halves to even (182.5 gives 182).
    static std::string DriftPoints(float points);
    static int RoundHalfToEven(float value);
    // Penalty seconds as minutes and two-digit seconds: 5 gives "0:05", 65 gives "1:05".
    static std::string Penalty(float seconds);

    // --- server texts ---
    // "hh:mm:ss.fff" (00:01:07.250); days are not written.
    static std::string ServerTime(Engine::TimeSpan time);
    // The standard time-span text: [d.]hh:mm:ss[.fffffff].
    static std::string PlayTime(Engine::TimeSpan total);
    // "yyyy-MM-dd hh:mm:ss" on the 12-hour clock, no AM/PM mark.
    static std::string LastPlay(const Engine::DateTime& when);
};

}  // namespace Zorvik::Menu::Game
