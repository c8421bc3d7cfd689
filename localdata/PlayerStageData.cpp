/*
 * Turns one stage's progress into a JSON object whose values are all texts, and reads such an
 * object back. Reading checks the members in the order they are written and stops at the first one
 * it cannot parse, so a caller gets either a complete entry or an error that quotes the offending
 * text.
 */
#include "localdata/PlayerStageData.h"

#include "localdata/JsonText.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::LocalData {
namespace {

const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

PlayerStageData::PlayerStageData(Stage::StageId stageId, bool isStageUnlocked, bool isStageCompleted,
                                 Engine::TimeSpan bestTime)
    : StageId(stageId), IsStageUnlocked(isStageUnlocked), IsStageCompleted(isStageCompleted), BestTime(bestTime) {}

void PlayerStageData::SetBestTIme(Engine::TimeSpan time) {
    // An entry without a time holds TimeSpan::MaxValue(), so a first real time passes this test.
    // With 00:01:23 stored, 00:01:20 replaces it, while another 00:01:23 changes nothing.
    if (time < BestTime) BestTime = time;
}

nlohmann::ordered_json PlayerStageData::ToJsonNode() const {
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    node["StageId"] = Stage::StageIdUtil::AsString(StageId);
    node["Unlocked"] = FlagText(IsStageUnlocked);
    node["Completed"] = FlagText(IsStageCompleted);
    node["BestTime"] = BestTime.ToString();
    return node;
}

std::string PlayerStageData::ToJson() const { return JsonText::Compact(ToJsonNode()); }

Engine::Result<PlayerStageData> PlayerStageData::FromJsonNode(const nlohmann::ordered_json& node) {
    const std::string idText = JsonText::MemberText(node, "StageId");
    const auto id = Stage::StageIdUtil::Parse(idText);
    if (!id) return Engine::Error{"unknown stage id \"" + idText + "\""};
    const std::string unlockedText = JsonText::MemberText(node, "Unlocked");
    const auto unlocked = JsonText::ParseFlag(unlockedText);
    // This tests whether the text could be read, not what it says: a parsed False passes here and
    // is only unwrapped when the entry is built.
    if (!unlocked) return Engine::Error{"\"Unlocked\" is not True or False: \"" + unlockedText + "\""};
    const std::string completedText = JsonText::MemberText(node, "Completed");
    const auto completed = JsonText::ParseFlag(completedText);
    if (!completed) return Engine::Error{"\"Completed\" is not True or False: \"" + completedText + "\""};
    const std::string bestText = JsonText::MemberText(node, "BestTime");
    const auto best = Engine::TimeSpan::Parse(bestText);
    if (!best) return Engine::Error{"\"BestTime\" is not a time span: \"" + bestText + "\""};
    return PlayerStageData(*id, *unlocked, *completed, *best);
}

}  // namespace Zorvik::LocalData
