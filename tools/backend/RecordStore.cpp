#include "tools/backend/RecordStore.h"

#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

namespace {
// Every ranking lists each player's best record (final time, then the earlier record) in the
// same order; the best-record tables hold those picks, so a page is read straight from their
// index and its places are the offset plus the row's position. Columns: track, user name, time,
// penalty, points, final time.
constexpr std::string_view kRaceLeaderboard = R"sql(
SELECT b.track_id, p.username, r.time_ms, r.penalty, r.zorvik_points, r.final_ms
FROM race_best b JOIN race_records r ON r.id = b.record_id JOIN players p ON p.id = b.player_id
WHERE b.track_id = ?1
ORDER BY b.final_ms, b.record_id LIMIT ?2 OFFSET ?3)sql";

// A deep page starts from its first row's key (an index seek) instead of skipping rows.
constexpr std::string_view kRaceLeaderboardFrom = R"sql(
SELECT b.track_id, p.username, r.time_ms, r.penalty, r.zorvik_points, r.final_ms
FROM race_best b JOIN race_records r ON r.id = b.record_id JOIN players p ON p.id = b.player_id
WHERE b.track_id = ?1 AND (b.final_ms, b.record_id) >= (?2, ?3)
ORDER BY b.final_ms, b.record_id LIMIT ?4 OFFSET ?5)sql";

constexpr std::string_view kRaceBoardKeys = R"sql(
SELECT final_ms, record_id FROM race_best WHERE track_id = ?1 ORDER BY final_ms, record_id)sql";

// Changes when any connection (this one included) has written since the last look.
constexpr std::string_view kDatabaseVersion = R"sql(
SELECT (SELECT data_version FROM pragma_data_version), total_changes())sql";

constexpr std::size_t kMaxKeyedBoards = 256;  // tracks whose page keys are kept

constexpr std::string_view kCompetitionTrackRanks = R"sql(
SELECT b.track_id, p.username, r.time_ms, r.penalty, r.zorvik_points, r.final_ms
FROM competition_best b JOIN competition_records r ON r.id = b.record_id JOIN players p ON p.id = b.player_id
WHERE b.comp_id = ?1 AND b.track_id = ?2
ORDER BY b.final_ms, b.record_id LIMIT ?3 OFFSET ?4)sql";

constexpr std::string_view kCompetitionRanks = R"sql(
SELECT b.track_id, p.username, r.time_ms, r.penalty, r.zorvik_points, r.final_ms
FROM competition_best b JOIN competition_records r ON r.id = b.record_id JOIN players p ON p.id = b.player_id
WHERE b.comp_id = ?1
ORDER BY b.final_ms, b.record_id LIMIT ?2 OFFSET ?3)sql";

// Each of the player's records is placed among the other players' best records.
constexpr std::string_view kOwnRecords = R"sql(
SELECT 1 + (SELECT COUNT(*) FROM race_best b
            WHERE b.track_id = ?1 AND b.player_id <> ?2
              AND (b.final_ms, b.record_id) < (r.final_ms, r.id)),
       r.track_id, r.time_ms, r.penalty, r.zorvik_points, r.final_ms
FROM race_records r WHERE r.track_id = ?1 AND r.player_id = ?2
ORDER BY r.final_ms, r.id LIMIT ?3 OFFSET ?4)sql";

// A new record replaces the player's best only when it ranks before it.
constexpr std::string_view kKeepRaceBest = R"sql(
INSERT INTO race_best(track_id, player_id, record_id, final_ms) VALUES (?1, ?2, ?3, ?4)
ON CONFLICT(track_id, player_id) DO UPDATE SET record_id = excluded.record_id, final_ms = excluded.final_ms
WHERE (excluded.final_ms, excluded.record_id) < (race_best.final_ms, race_best.record_id))sql";

constexpr std::string_view kKeepCompetitionBest = R"sql(
INSERT INTO competition_best(comp_id, track_id, player_id, record_id, final_ms) VALUES (?1, ?2, ?3, ?4, ?5)
ON CONFLICT(comp_id, track_id, player_id) DO UPDATE SET record_id = excluded.record_id, final_ms = excluded.final_ms
WHERE (excluded.final_ms, excluded.record_id) < (competition_best.final_ms, competition_best.record_id))sql";
}  // namespace

void RecordStore::AddRace(std::int64_t playerId, const Run& run, std::int64_t now) {
    Database::Transaction transaction(db_);
    db_.Prepare(
           "INSERT INTO race_records(player_id, track_id, time_ms, zorvik_points, car_id, penalty, final_ms, "
           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId, run.trackId, run.timeMs, run.zorvikPoints, run.carId, run.penalty, run.finalMs, now)
        .Run();
    db_.Prepare(kKeepRaceBest).Bind(run.trackId, playerId, db_.LastInsertId(), run.finalMs).Run();
    transaction.Commit();
}

void RecordStore::AddCompetition(std::int64_t playerId, std::int64_t compId, const Run& run, std::int64_t now) {
    Database::Transaction transaction(db_);
    db_.Prepare(
           "INSERT INTO competition_records(player_id, comp_id, track_id, time_ms, zorvik_points, car_id, penalty, "
           "final_ms, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId, compId, run.trackId, run.timeMs, run.zorvikPoints, run.carId, run.penalty, run.finalMs, now)
        .Run();
    db_.Prepare(kKeepCompetitionBest).Bind(compId, run.trackId, playerId, db_.LastInsertId(), run.finalMs).Run();
    transaction.Commit();
}

nlohmann::ordered_json RecordStore::RankRows(Statement& query, int offset, bool trackKeyIsTrackName) {
    auto rows = nlohmann::ordered_json::array();
    std::int64_t place = offset;
    while (query.Step()) {
        nlohmann::ordered_json row;
        row["rank"] = ++place;
        row[trackKeyIsTrackName ? "track_name" : "track"] = stages_.TrackName(static_cast<int>(query.Int(0)));
        row["username"] = query.Text(1);
        row["time"] = TimeText::FormatClock(query.Int(2));
        row["penalty"] = query.Int(3);
        row["zorvik_points"] = query.Int(4);
        row["final_points"] = TimeText::FormatMinutes(query.Int(5));
        rows.push_back(std::move(row));
    }
    return rows;
}

const RecordStore::PageKeys& RecordStore::RaceBoardKeys(int trackId) {
    auto version = db_.Prepare(kDatabaseVersion);
    version.Step();
    const std::pair<std::int64_t, std::int64_t> now{version.Int(0), version.Int(1)};
    if (now != keysVersion_ || raceBoardKeys_.size() > kMaxKeyedBoards) {
        raceBoardKeys_.clear();
        keysVersion_ = now;
    }
    auto [entry, added] = raceBoardKeys_.try_emplace(trackId);
    if (added) {
        auto scan = db_.Prepare(kRaceBoardKeys);
        scan.Bind(trackId);
        while (scan.Step()) {
            if (entry->second.rows % kPageSize == 0) entry->second.pageStarts.emplace_back(scan.Int(0), scan.Int(1));
            ++entry->second.rows;
        }
    }
    return entry->second;
}

nlohmann::ordered_json RecordStore::Leaderboard(int trackId, int offset) {
    if (offset < kPageSize) {
        auto query = db_.Prepare(kRaceLeaderboard);
        query.Bind(trackId, kPageSize, offset);
        return RankRows(query, offset, true);
    }
    const PageKeys& keys = RaceBoardKeys(trackId);
    if (offset >= keys.rows) return nlohmann::ordered_json::array();
    const auto& [finalMs, recordId] = keys.pageStarts[static_cast<std::size_t>(offset / kPageSize)];
    auto query = db_.Prepare(kRaceLeaderboardFrom);
    query.Bind(trackId, finalMs, recordId, kPageSize, offset % kPageSize);
    return RankRows(query, offset, true);
}

nlohmann::ordered_json RecordStore::CompetitionTrackRanks(std::int64_t compId, int trackId, int offset) {
    auto query = db_.Prepare(kCompetitionTrackRanks);
    query.Bind(compId, trackId, kPageSize, offset);
    return RankRows(query, offset, true);
}

nlohmann::ordered_json RecordStore::CompetitionRanks(std::int64_t compId, int offset) {
    auto query = db_.Prepare(kCompetitionRanks);
    query.Bind(compId, kPageSize, offset);
    return RankRows(query, offset, true);
}

nlohmann::ordered_json RecordStore::OwnRecords(std::int64_t playerId, int trackId, int offset) {
    auto query = db_.Prepare(kOwnRecords);
    query.Bind(trackId, playerId, kPageSize, offset);
    auto rows = nlohmann::ordered_json::array();
    while (query.Step()) {
        nlohmann::ordered_json row;
        row["rank"] = query.Int(0);
        row["track"] = stages_.TrackName(static_cast<int>(query.Int(1)));
        row["time"] = TimeText::FormatClock(query.Int(2));
        row["penalty"] = query.Int(3);
        row["zorvik_points"] = query.Int(4);
        row["final_points"] = TimeText::FormatMinutes(query.Int(5));
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::ordered_json RecordStore::HistoryRow(const Statement& query) const {
    nlohmann::ordered_json row;
    row["race_date"] = TimeText::FormatDateTime(query.Int(0));
    row["track_name"] = stages_.TrackName(static_cast<int>(query.Int(1)));
    row["time"] = TimeText::FormatClock(query.Int(2));
    row["final_points"] = TimeText::FormatMinutes(query.Int(3));
    return row;
}

nlohmann::ordered_json RecordStore::PersonalHistory(std::int64_t playerId, int offset) {
    auto query = db_.Prepare(
        "SELECT created_at, track_id, time_ms, final_ms FROM race_records WHERE player_id = ? "
        "ORDER BY id DESC LIMIT ? OFFSET ?");
    query.Bind(playerId, kPageSize, offset);
    auto rows = nlohmann::ordered_json::array();
    while (query.Step()) {
        nlohmann::ordered_json row = HistoryRow(query);
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::ordered_json RecordStore::CompetitionHistory(std::int64_t playerId, int offset) {
    auto query = db_.Prepare(
        "SELECT r.created_at, r.track_id, r.time_ms, r.final_ms, r.comp_id, c.event_name "
        "FROM competition_records r JOIN competitions c ON c.id = r.comp_id WHERE r.player_id = ? "
        "ORDER BY r.id DESC LIMIT ? OFFSET ?");
    query.Bind(playerId, kPageSize, offset);
    auto rows = nlohmann::ordered_json::array();
    while (query.Step()) {
        nlohmann::ordered_json row = HistoryRow(query);
        row["comp_id"] = query.Int(4);
        row["event_name"] = query.Text(5);
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::ordered_json RecordStore::FavoriteCar(std::int64_t playerId) {
    auto query = db_.Prepare(
        "SELECT car_id, COUNT(*) AS uses FROM ("
        "  SELECT car_id FROM race_records WHERE player_id = ?1"
        "  UNION ALL SELECT car_id FROM competition_records WHERE player_id = ?1) "
        "GROUP BY car_id ORDER BY uses DESC, car_id LIMIT 1");
    query.Bind(playerId);
    nlohmann::ordered_json body;
    const bool any = query.Step();
    body["carId"] = any ? query.Int(0) : 0;
    body["useCount"] = any ? query.Int(1) : 0;
    return body;
}

}  // namespace Zorvik::Backend
