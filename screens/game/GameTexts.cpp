#include "screens/game/GameTexts.h"

#include <cmath>
#include <cstdint>

#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"

namespace Zorvik::Menu::Game {

namespace {

// The HUD's numbers are written every frame: their digits go in by hand, as the patterns' "{0}"
// and "{0:Dn}" would give them for numbers that are not negative (padded to at least minDigits).
void AppendDigits(std::string& out, std::uint64_t value, int minDigits) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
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
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(time.TotalSeconds()));
    const int millis = time.Milliseconds();
    if (wholeSeconds < 0 || millis < 0) {
        Engine::StringFormat::FormatTo(out, "<size=25>WAKTU</size>\n{0:D2}.<size=25>{1:D3}</size>", wholeSeconds,
                                       millis);
        return;
    }
    out.assign("<size=25>WAKTU</size>\n");
    AppendDigits(out, static_cast<std::uint64_t>(wholeSeconds), 2);
    out.append(".<size=25>");
    AppendDigits(out, static_cast<std::uint64_t>(millis), 3);
    out.append("</size>");
}

std::string GameTexts::Speed(float kilometresPerHour) {
    std::string out;
    Speed(kilometresPerHour, out);
    return out;
}

void GameTexts::Speed(float kilometresPerHour, std::string& out) {
    const int shown = ShownSpeed(kilometresPerHour);
    if (shown < 0) {
        Engine::StringFormat::FormatTo(out, "KM/H:\n{0}", shown);
        return;
    }
    out.assign("KM/H:\n");
    AppendDigits(out, static_cast<std::uint64_t>(shown), 1);
}

std::string GameTexts::RunningDrift(float points) {
    std::string out;
    RunningDrift(points, out);
    return out;
}

void GameTexts::RunningDrift(float points, std::string& out) {
    const int shown = ShownDrift(points);
    if (shown < 0) {
        Engine::StringFormat::FormatTo(out, "<color=#ff0000ff>{0}</color> PTS", shown);
        return;
    }
    out.assign("<color=#ff0000ff>");
    AppendDigits(out, static_cast<std::uint64_t>(shown), 1);
    out.append("</color> PTS");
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
