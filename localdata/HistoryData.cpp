/*
 * Turns a race record into JSON and back. ToJsonNode() writes the four fields as text under fixed
 * keys, and ToJson() wraps that as one compact string. FromJsonNode() reads the same keys again,
 * so a key renamed on one side must be renamed on the other too.
 */
#include "localdata/HistoryData.h"

#include "localdata/JsonText.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::LocalData {

HistoryData::HistoryData(Engine::DateTime raceDate, Stage::StageId stageId, Engine::TimeSpan time,
                         Engine::TimeSpan timeScore)
    : RaceDate(raceDate), StageId(stageId), Time(time), TimeScore(timeScore) {}

nlohmann::ordered_json HistoryData::ToJsonNode() const {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    node["RaceDate"] = RaceDate.ToRoundTripText();
    node["StageId"] = Stage::StageIdUtil::AsString(StageId);
    node["Time"] = Time.ToString();
    node["TimeScore"] = TimeScore.ToString();
    return node;
}

std::string HistoryData::ToJson() const { return JsonText::Compact(ToJsonNode()); }

Engine::Result<HistoryData> HistoryData::FromJsonNode(const nlohmann::ordered_json& node) {
    const std::string dateText = JsonText::MemberText(node, "RaceDate");
    const auto date = Engine::DateTime::ParseRoundTrip(dateText);
    // A missing member arrives here as empty text from MemberText(), so it is the parser that
    // decides about it. The fields are checked in the order written, and the first that fails
    // gives the error; no record is built before all four have parsed.
    if (!date) return Engine::Error{"\"RaceDate\" is not a date: \"" + dateText + "\""};
    const std::string idText = JsonText::MemberText(node, "StageId");
    const auto id = Stage::StageIdUtil::Parse(idText);
    if (!id) return Engine::Error{"unknown stage id \"" + idText + "\""};
    const std::string timeText = JsonText::MemberText(node, "Time");
    const auto time = Engine::TimeSpan::Parse(timeText);
    if (!time) return Engine::Error{"\"Time\" is not a time span: \"" + timeText + "\""};
    const std::string scoreText = JsonText::MemberText(node, "TimeScore");
    const auto score = Engine::TimeSpan::Parse(scoreText);
    if (!score) return Engine::Error{"\"TimeScore\" is not a time span: \"" + scoreText + "\""};
    return HistoryData(*date, *id, *time, *score);
}

}  // namespace Zorvik::LocalData
