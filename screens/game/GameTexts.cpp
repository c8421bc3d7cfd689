#include "screens/game/GameTexts.h"

#include <cmath>
#include <cstdint>

#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"

namespace Zorvik::Menu::Game {

std::string GameTexts::Clock(Engine::TimeSpan time) {
    std::string out;
    Clock(time, out);
    return out;
}

void GameTexts::Clock(Engine::TimeSpan time, std::string& out) {
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(time.TotalSeconds()));
    const int millis = time.Milliseconds();
    if (wholeSeconds < 0 || millis < 0) {
        Engine::StringFormat::FormatTo(out, "<size=25>WAKTU</size>\n{0:D2}.<size=25>{1:D3}</size>", wholeSeconds,
                                       millis);
        return;
    }
    // The clock is written every frame: the digits go in by hand, as the pattern above gives them.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    auto value = static_cast<std::uint64_t>(wholeSeconds);
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (end - p < 2) *--p = '0';
    out.assign("<size=25>WAKTU</size>\n");
    out.append(p, end);
    const char millisDigits[3] = {static_cast<char>('0' + millis / 100), static_cast<char>('0' + millis / 10 % 10),
                                  static_cast<char>('0' + millis % 10)};
    out.append(".<size=25>");
    out.append(millisDigits, sizeof millisDigits);
    out.append("</size>");
}

std::string GameTexts::Speed(float kilometresPerHour) {
    std::string out;
    Speed(kilometresPerHour, out);
    return out;
}

void GameTexts::Speed(float kilometresPerHour, std::string& out) {
    Engine::StringFormat::FormatTo(out, "KM/H:\n{0}", ShownSpeed(kilometresPerHour));
}

std::string GameTexts::RunningDrift(float points) {
    std::string out;
    RunningDrift(points, out);
    return out;
}

void GameTexts::RunningDrift(float points, std::string& out) {
    Engine::StringFormat::FormatTo(out, "<color=#ff0000ff>{0}</color> PTS", ShownDrift(points));
}

std::string GameTexts::Seconds(float seconds) { return Engine::NumberFormat::Format(seconds, "0.##"); }

std::string GameTexts::BonusBanner(float bonusSeconds) {
    return "<size=30>Drifting Bonus</size> <color=#00FF08>" + Seconds(-bonusSeconds) + "s</color>";
}

std::string GameTexts::PenaltyBanner(float seconds) {
    return "<size=30>penalti</size> <color=#ff0000ff>+ " + Seconds(seconds) + "s</color>";
}

std::string GameTexts::Flash(float seconds) {
    if (seconds >= 0.0f) return "<color=#ff0000ff>+ " + Seconds(seconds) + "</color>";
    return "<color=#00FF08>- " + Seconds(-seconds) + "</color>";
}

std::string GameTexts::TotalDrift(float points) {
    return Engine::StringFormat::Format("<size=25>ZORVIK POINT</size>\n{0} PTS", points);
}

std::string GameTexts::ResultTime(Engine::TimeSpan time) { return time.ToString("mm\\:ss\\:fff"); }

std::string GameTexts::BestTime(Engine::TimeSpan best) {
    return best == Engine::TimeSpan::MaxValue() ? std::string(kNoBestTime) : ResultTime(best);
}

int GameTexts::RoundHalfToEven(float value) {
    const double x = value;
    const double down = std::floor(x);
    const double rest = x - down;
    double rounded = down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) rounded = down + 1.0;
    return static_cast<int>(rounded);
}

std::string GameTexts::DriftPoints(float points) {
    return Engine::StringFormat::Format("{0}", RoundHalfToEven(points));
}

std::string GameTexts::Penalty(float seconds) {
    const Engine::TimeSpan p = Engine::TimeSpan::FromSeconds(seconds);
    if (p.Seconds() > 9) return Engine::StringFormat::Format("{0}:{1}", p.Minutes(), p.Seconds());
    return Engine::StringFormat::Format("{0}:0{1}", p.Minutes(), p.Seconds());
}

std::string GameTexts::ServerTime(Engine::TimeSpan time) {
    return Engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", time.Hours(), time.Minutes(), time.Seconds(),
                                        time.Milliseconds());
}

std::string GameTexts::PlayTime(Engine::TimeSpan total) { return total.ToString(); }

std::string GameTexts::LastPlay(const Engine::DateTime& when) { return when.ToString("yyyy-MM-dd hh:mm:ss"); }

}  // namespace Zorvik::Menu::Game
