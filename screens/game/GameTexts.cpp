/*
 * Turns times, speeds and points into display and server texts. The three texts that change while
 * driving have a form that refills the caller's buffer digit by digit and a form that returns a
 * new string by calling the first. The others are built by the engine's formatters or by joining
 * strings.
 */
#include "screens/game/GameTexts.h"

#include <cmath>
#include <cstdint>

#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"

namespace Zorvik::Menu::Game {

namespace {

// The HUD's numbers are written every frame: their digits go in by hand, as the patterns' "{0}"
// and "{0:Dn}" would give them (the sign, then the digits padded to at least minDigits).
void AppendInteger(std::string& out, std::int64_t value, int minDigits) {
    // The sign does not count towards the width: -5 with two digits gives -05.
    if (value < 0) out.push_back('-');
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The largest 64-bit magnitude has 20 digits. The padding zeros go into the same array, so
    // minDigits must not exceed 24; the callers here pass at most 3.
    char digits[24];
    char* const end = digits + sizeof digits;
    char* p = end;
    // Digits are written from the end backwards, lowest first. The body runs at least once, so
    // zero still gives one digit; 7 with three digits becomes 007.
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (end - p < minDigits) *--p = '0';
    out.append(p, end);
}

}  // namespace

std::string GameTexts::Clock(Engine::TimeSpan time) {
    std::string out;
    Clock(time, out);
    return out;
}

void GameTexts::Clock(Engine::TimeSpan time, std::string& out) {
    // The total seconds are used, not the seconds within the minute: 75.25 s shows 75 and then
    // 250.
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(time.TotalSeconds()));
    out.assign("<size=25>WAKTU</size>\n");
    AppendInteger(out, wholeSeconds, 2);
    out.append(".<size=25>");
    AppendInteger(out, time.Milliseconds(), 3);
    out.append("</size>");
}

std::string GameTexts::Speed(float kilometresPerHour) {
    std::string out;
    Speed(kilometresPerHour, out);
    return out;
}

void GameTexts::Speed(float kilometresPerHour, std::string& out) {
    out.assign("KM/H:\n");
    AppendInteger(out, ShownSpeed(kilometresPerHour), 1);
}

std::string GameTexts::RunningDrift(float points) {
    std::string out;
    RunningDrift(points, out);
    return out;
}

void GameTexts::RunningDrift(float points, std::string& out) {
    out.assign("<color=#ff0000ff>");
    AppendInteger(out, ShownDrift(points), 1);
    out.append("</color> PTS");
}

std::string GameTexts::Seconds(float seconds) { return Engine::NumberFormat::Format(seconds, "0.##"); }

std::string GameTexts::BonusBanner(float bonusSeconds) {
    // The minus sign comes from the negated number. One drift step of 55 points is worth 55 / 400
    // = 0.1375 s and shows as -0.14s.
    return "<size=30>Drifting Bonus</size> <color=#00FF08>" + Seconds(-bonusSeconds) + "s</color>";
}

std::string GameTexts::PenaltyBanner(float seconds) {
    return "<size=30>penalti</size> <color=#ff0000ff>+ " + Seconds(seconds) + "s</color>";
}

std::string GameTexts::Flash(float seconds) {
    if (seconds >= 0.0f) return "<color=#ff0000ff>+ " + Seconds(seconds) + "</color>";
    // Here the sign is part of the text, so the number is made positive first; -5 would otherwise
    // show two minus signs.
    return "<color=#00FF08>- " + Seconds(-seconds) + "</color>";
}

std::string GameTexts::TotalDrift(float points) {
    // The points go in unrounded, unlike in DriftPoints: 182.5 stays 182.5 here and becomes 182
    // there.
    return Engine::StringFormat::Format("<size=25>ZORVIK POINT</size>\n{0} PTS", points);
}

// The backslashes make the colons literal characters of the pattern. Hours are left out, so 1 h 2
// min 3.004 s reads 02:03:004.
std::string GameTexts::ResultTime(Engine::TimeSpan time) { return time.ToString("mm\\:ss\\:fff"); }

std::string GameTexts::BestTime(Engine::TimeSpan best) {
    return best == Engine::TimeSpan::MaxValue() ? std::string(kNoBestTime) : ResultTime(best);
}

int GameTexts::RoundHalfToEven(float value) {
    const double x = value;
    const double down = std::floor(x);
    const double rest = x - down;
    double rounded = down;
    // A half goes up only from an odd lower neighbour: 182.5 has 182 below it and stays there,
    // 183.5 has 183 and becomes 184. The floor keeps this right below zero too: -1.5 gives -2 and
    // -0.5 gives 0.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) rounded = down + 1.0;
    return static_cast<int>(rounded);
}

std::string GameTexts::DriftPoints(float points) {
    return Engine::StringFormat::Format("{0}", RoundHalfToEven(points));
}

std::string GameTexts::Penalty(float seconds) {
    const Engine::TimeSpan p = Engine::TimeSpan::FromSeconds(seconds);
    // The plain placeholder does not pad, so the zero is written by hand up to 9: 9 s gives 0:09
    // and 10 s gives 0:10.
    if (p.Seconds() > 9) return Engine::StringFormat::Format("{0}:{1}", p.Minutes(), p.Seconds());
    return Engine::StringFormat::Format("{0}:0{1}", p.Minutes(), p.Seconds());
}

std::string GameTexts::ServerTime(Engine::TimeSpan time) {
    return Engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", time.Hours(), time.Minutes(), time.Seconds(),
                                        time.Milliseconds());
}

std::string GameTexts::PlayTime(Engine::TimeSpan total) { return total.ToString(); }

// Case matters in this pattern: MM is the month and mm the minute.
std::string GameTexts::LastPlay(const Engine::DateTime& when) { return when.ToString("yyyy-MM-dd hh:mm:ss"); }

}  // namespace Zorvik::Menu::Game
