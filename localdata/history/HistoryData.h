// Cached reader of the read-only history texts of the resource folder "data/History", one JSON
// array per player id (nothing in the game calls it).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "localdata/history/HistoryParameter.h"
#include "localdata/history/HistoryParameterUtil.h"
#include "localdata/stage/JsonValue.h"

namespace Zorvik::History {

class HistoryData {
public:
    HistoryData() = delete;

    static constexpr std::string_view historyPath = "data/History";  // resource folder

    // Loads, parses and caches the text named playerID; the null node when there is none.
    static const nlohmann::ordered_json& LoadHistory(std::string_view playerID);
    static const nlohmann::ordered_json& GetHistoryData(std::string_view playerID);
    // The member key of entry idx; "TrackName" is the "Name" of the entry's stage definition.
    // A missing member logs "JSON Key <key> is not found." and reads as null.
    static nlohmann::ordered_json Get(std::string_view playerID, std::string_view key, int idx);
    static std::string GetString(std::string_view playerID, HistoryParameter parameter, int idx);
    // The member's text in the fixed round-trip date form.
    static Engine::Result<Engine::DateTime> Date(std::string_view playerID, HistoryParameter parameter, int idx);
    static Engine::Result<Engine::TimeSpan> Timespan(std::string_view playerID, HistoryParameter parameter, int idx);
    // Entries of the player's history (0 when there is none).
    static int DataCount(std::string_view playerID);
    template <class E>
    static E GetEnum(std::string_view playerID, HistoryParameter parameter, int idx) {
        const auto node = Get(playerID, HistoryParameterUtil::AsString(parameter), idx);
        if (node.is_null()) return E{};
        return Stage::EnumParse<E>::Parse(Stage::JsonValue::AsString(node)).value_or(E{});
    }

    // Forgets every parsed text (tests).
    static void ClearData();
};

}  // namespace Zorvik::History
