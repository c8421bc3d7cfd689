#include "tools/backend/ChanceStore.h"

#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

void ChanceStore::Refresh(std::int64_t playerId, std::int64_t now) {
    const std::string today = TimeText::FormatDate(now);
    // Most reads find today's allowance given already: a plain read then, not a write that would
    // wait for the write lock.
    {
        auto given = db_.Prepare("SELECT day = ? FROM chances WHERE player_id = ?");
        given.Bind(today, playerId);
        if (given.Step() && given.Int(0) != 0) return;
    }
    db_.Prepare(
           "INSERT INTO chances(player_id, chance, day) VALUES (?1, ?2, ?3) "
           "ON CONFLICT(player_id) DO UPDATE SET chance = ?2, day = ?3 WHERE day <> ?3")
        .Bind(playerId, dailyChances_, today)
        .Run();
}

nlohmann::ordered_json ChanceStore::Get(std::int64_t playerId, std::int64_t now) {
    Refresh(playerId, now);
    auto row = db_.Prepare("SELECT chance, last_play FROM chances WHERE player_id = ?");
    row.Bind(playerId);
    nlohmann::ordered_json body;
    body["id"] = playerId;
    const bool found = row.Step();
    body["chance"] = found ? row.Int(0) : 0;
    body["last_play"] = found ? row.Text(1) : std::string();
    return body;
}

int ChanceStore::Remaining(std::int64_t playerId, std::int64_t now) {
    Refresh(playerId, now);
    auto row = db_.Prepare("SELECT chance FROM chances WHERE player_id = ?");
    row.Bind(playerId);
    return row.Step() ? static_cast<int>(row.Int(0)) : 0;
}

bool ChanceStore::Use(std::int64_t playerId, std::int64_t now) {
    Database::Transaction transaction(db_);
    Refresh(playerId, now);
    auto spend =
        db_.Prepare("UPDATE chances SET chance = chance - 1, last_play = ? WHERE player_id = ? AND chance > 0");
    spend.Bind(TimeText::FormatDateTime(now), playerId).Run();
    auto left = db_.Prepare("SELECT changes()");
    const bool spent = left.Step() && left.Int(0) > 0;
    transaction.Commit();
    return spent;
}

}  // namespace Zorvik::Backend
