/*
 * Answers questions about a player's past races from a JSON text asset named by the player id. The
 * typed getters go through Get, which finds the entry in a cached array, so an asset is parsed on
 * the first question and then reused until ClearData or a direct LoadHistory. A history that is
 * missing or unreadable is kept as null and counts as empty.
 */
#include "localdata/history/HistoryData.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "localdata/stage/StageData.h"

namespace Zorvik::History {
namespace {

// Parsed history arrays by player id.
std::unordered_map<std::string, nlohmann::ordered_json>& Cache() {
    // Created on first use. An unordered_map keeps references to its elements valid while others
    // are added, so a returned history survives the loading of another player's.
    static std::unordered_map<std::string, nlohmann::ordered_json> cachedData;
    return cachedData;
}

const nlohmann::ordered_json& Entry(std::string_view playerID, int idx) {
    const auto& list = HistoryData::GetHistoryData(playerID);
    // A bad index or a null history yields the shared null value, so Get can go on with its lookup
    // without a check of its own.
    if (!list.is_array() || idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return Stage::JsonValue::Null();
    return list[static_cast<std::size_t>(idx)];
}

}  // namespace

const nlohmann::ordered_json& HistoryData::LoadHistory(std::string_view playerID) {
    const std::string id(playerID);
    auto asset = Engine::Runtime::Current().Resources().Load<Engine::TextAsset>(historyPath, id);
    nlohmann::ordered_json node = nullptr;
    if (asset) {
        // The last argument turns exceptions off: broken text gives a discarded value, which is
        // swapped for null below so that it never reaches the cache.
        node = nlohmann::ordered_json::parse(asset->text, nullptr, false);
        if (node.is_discarded()) {
            Engine::Log::Error("History " + id + " is not valid JSON");
            node = nullptr;
        }
    }
    // Null is stored too, so GetHistoryData does not retry a failed asset on each call. Loading
    // the same player again replaces the value in place: a reference to the whole history then
    // shows the new content, but one to an entry inside it is no longer valid.
    return Cache().insert_or_assign(id, std::move(node)).first->second;
}

const nlohmann::ordered_json& HistoryData::GetHistoryData(std::string_view playerID) {
    auto it = Cache().find(std::string(playerID));
    if (it != Cache().end()) return it->second;
    return LoadHistory(playerID);
}

nlohmann::ordered_json HistoryData::Get(std::string_view playerID, std::string_view key, int idx) {
    const auto& entry = Entry(playerID, idx);
    // The track name is not read from the entry; it is looked up in the stage definitions through
    // the entry's stage id.
    if (key == HistoryParameterUtil::AsString(HistoryParameter::TrackName)) {
        const auto& stageId =
            Stage::JsonValue::Member(entry, HistoryParameterUtil::AsString(HistoryParameter::StageId));
        const auto id = static_cast<Stage::StageId>(Stage::JsonValue::AsInt(stageId));
        return Stage::StageData::GetString(id, Stage::StageParameter::Name);
    }
    const auto& node = Stage::JsonValue::Member(entry, key);
    if (node.is_null()) Engine::Log::Error("JSON Key " + std::string(key) + " is not found.");
    return node;
}

std::string HistoryData::GetString(std::string_view playerID, HistoryParameter parameter, int idx) {
    return Stage::JsonValue::AsString(Get(playerID, HistoryParameterUtil::AsString(parameter), idx));
}

Engine::Result<Engine::DateTime> HistoryData::Date(std::string_view playerID, HistoryParameter parameter, int idx) {
    const std::string text = GetString(playerID, parameter, idx);
    const auto date = Engine::DateTime::ParseRoundTrip(text);
    if (!date) return Engine::Error{"not a date: \"" + text + "\""};
    return *date;
}

Engine::Result<Engine::TimeSpan> HistoryData::Timespan(std::string_view playerID, HistoryParameter parameter, int idx) {
    const std::string text = GetString(playerID, parameter, idx);
    const auto span = Engine::TimeSpan::Parse(text);
    if (!span) return Engine::Error{"not a time span: \"" + text + "\""};
    return *span;
}

int HistoryData::DataCount(std::string_view playerID) {
    const auto& list = GetHistoryData(playerID);
    // Valid indexes run from 0 to this count minus 1, the same range Entry accepts.
    return list.is_array() ? static_cast<int>(list.size()) : 0;
}

// Ends every reference handed out by LoadHistory and GetHistoryData; the next question loads the
// asset again.
void HistoryData::ClearData() { Cache().clear(); }

}  // namespace Zorvik::History
