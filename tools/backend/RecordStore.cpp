#include "tools/backend/RecordStore.h"

#include <algorithm>
#include <optional>

#include "tools/backend/JsonText.h"
#include "tools/backend/TimeText.h"

namespace Zorvik::Backend {

namespace {
constexpr std::size_t kMaxKeyedRankings = 256;  // rankings whose page keys are kept
constexpr std::size_t kPageTextBytes = 8192;    // room reserved for a page's text (bytes)

// A record's shown values as the JSON fields every list ends with, read from four columns from
// `first` on (time, penalty, points, final), and the row's closing brace.
void AppendRunFields(std::string& out, Statement& query, int first) {
    out += R"(,"time":")";
    TimeText::AppendClock(out, query.Int(first));
    out += R"(","penalty":)";
    JsonText::AppendInteger(out, query.Int(first + 1));
    out += R"(,"zorvik_points":)";
    JsonText::AppendInteger(out, query.Int(first + 2));
    out += R"(,"final_points":")";
    TimeText::AppendMinutes(out, query.Int(first + 3));
    out += R"("})";
}

// The player's records on a track, best first; each is then placed among the other players' bests.
constexpr std::string_view kOwnRecords = R"sql(
SELECT track_id, time_ms, penalty, zorvik_points, final_ms, id FROM race_records
WHERE track_id = ?1 AND player_id = ?2 ORDER BY final_ms, id LIMIT ?3 OFFSET ?4)sql";

constexpr std::string_view kOwnRaceBest = R"sql(
SELECT final_ms, record_id FROM race_best WHERE track_id = ?1 AND player_id = ?2)sql";

// Bests from one key up to (not including) another: at most a page, an index range.
constexpr std::string_view kRaceBestsBetween = R"sql(
SELECT COUNT(*) FROM race_best
WHERE track_id = ?1 AND (final_ms, record_id) >= (?2, ?3) AND (final_ms, record_id) < (?4, ?5))sql";

// A new record replaces the player's best only when it ranks before it.
constexpr std::string_view kKeepRaceBest = R"sql(
INSERT INTO race_best(track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
ON CONFLICT(track_id, player_id) DO UPDATE SET record_id = excluded.record_id, final_ms = excluded.final_ms,
  time_ms = excluded.time_ms, penalty = excluded.penalty, zorvik_points = excluded.zorvik_points
WHERE (excluded.final_ms, excluded.record_id) < (race_best.final_ms, race_best.record_id))sql";

constexpr std::string_view kKeepCompetitionBest = R"sql(
INSERT INTO competition_best(comp_id, track_id, player_id, record_id, final_ms, time_ms, penalty, zorvik_points)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
ON CONFLICT(comp_id, track_id, player_id) DO UPDATE SET record_id = excluded.record_id, final_ms = excluded.final_ms,
  time_ms = excluded.time_ms, penalty = excluded.penalty, zorvik_points = excluded.zorvik_points
WHERE (excluded.final_ms, excluded.record_id) < (competition_best.final_ms, competition_best.record_id))sql";
}  // namespace

// Every ranking lists each player's best record (final time, then the earlier record) in the
// same order; the best-record tables hold those picks, so a page is read straight from their
// index and its places are the offset plus the row's position. A deep page starts from its first
// row's key (an index seek) instead of skipping rows. The texts are fixed: every value is bound.
namespace {
struct Ranking {
    Ranking(std::string_view best, std::string_view where, int prefixValues) : prefixValues(prefixValues) {
        const std::string select =
            "SELECT b.track_id, p.username, b.time_ms, b.penalty, b.zorvik_points, b.final_ms FROM " +
            std::string(best) + " b JOIN players p ON p.id = b.player_id WHERE " + std::string(where);
        const std::string order = " ORDER BY b.final_ms, b.record_id";
        auto parameter = [prefixValues](int k) {
            std::string name(1, '?');
            name += std::to_string(prefixValues + k);
            return name;
        };
        fromOffset = select + order + " LIMIT " + parameter(1) + " OFFSET " + parameter(2);
        fromKey = select + " AND (b.final_ms, b.record_id) >= (" + parameter(1) + ", " + parameter(2) + ")" + order +
                  " LIMIT " + parameter(3) + " OFFSET " + parameter(4);
        keys = "SELECT b.final_ms, b.record_id FROM " + std::string(best) + " b WHERE " + std::string(where) + order;
    }

    int prefixValues;        // values bound before the page's own (1 or 2)
    std::string fromOffset;  // columns: track, user name, time, penalty, points, final time
    std::string fromKey;     // the same from a row's key on
    std::string keys;        // every row's (final ms, record id), in order
};

const Ranking& RankingOf(RecordStore::RankingKind kind) {
    static const Ranking race("race_best", "b.track_id = ?1", 1);
    static const Ranking competitionTrack("competition_best", "b.comp_id = ?1 AND b.track_id = ?2", 2);
    static const Ranking competition("competition_best", "b.comp_id = ?1", 1);
    switch (kind) {
        case RecordStore::RankingKind::Race:
            return race;
        case RecordStore::RankingKind::CompetitionTrack:
            return competitionTrack;
        case RecordStore::RankingKind::Competition:
            break;
    }
    return competition;
}
}  // namespace

void RecordStore::AddRace(std::int64_t playerId, const Run& run, std::int64_t now) {
    Database::Transaction transaction(db_);
    db_.Prepare(
           "INSERT INTO race_records(player_id, track_id, time_ms, zorvik_points, car_id, penalty, final_ms, "
           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId, run.trackId, run.timeMs, run.zorvikPoints, run.carId, run.penalty, run.finalMs, now)
        .Run();
    db_.Prepare(kKeepRaceBest)
        .Bind(run.trackId, playerId, db_.LastInsertId(), run.finalMs, run.timeMs, run.penalty, run.zorvikPoints)
        .Run();
    transaction.Commit();
}

void RecordStore::AddCompetition(std::int64_t playerId, std::int64_t compId, const Run& run, std::int64_t now) {
    Database::Transaction transaction(db_);
    db_.Prepare(
           "INSERT INTO competition_records(player_id, comp_id, track_id, time_ms, zorvik_points, car_id, penalty, "
           "final_ms, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId, compId, run.trackId, run.timeMs, run.zorvikPoints, run.carId, run.penalty, run.finalMs, now)
        .Run();
    db_.Prepare(kKeepCompetitionBest)
        .Bind(compId, run.trackId, playerId, db_.LastInsertId(), run.finalMs, run.timeMs, run.penalty, run.zorvikPoints)
        .Run();
    transaction.Commit();
}

std::string RecordStore::RankRows(Statement& query, int offset) {
    std::string out;
    out.reserve(kPageTextBytes);
    out += '[';
    std::int64_t place = offset;
    int track = 0;
    std::string trackName;  // of `track`, as JSON
    while (query.Step()) {
        if (place != offset) out += ',';
        if (trackName.empty() || query.Int(0) != track) {
            track = static_cast<int>(query.Int(0));
            trackName.clear();
            JsonText::AppendString(trackName, stages_.TrackName(track));
        }
        out += R"({"rank":)";
        JsonText::AppendInteger(out, ++place);
        out += R"(,"track_name":)";
        out += trackName;
        out += R"(,"username":)";
        JsonText::AppendString(out, query.TextView(1));
        AppendRunFields(out, query, 2);
    }
    out += ']';
    return out;
}

const RecordStore::PageKeys& RecordStore::KeysOf(const RankingKey& key) {
    const Database::Version now = db_.DataVersion();
    if (now != keysVersion_ || pageKeys_.size() > kMaxKeyedRankings) {
        pageKeys_.clear();
        keysVersion_ = now;
    }
    auto [entry, added] = pageKeys_.try_emplace(key);
    if (added) {
        const Ranking& ranking = RankingOf(std::get<0>(key));
        auto scan = db_.Prepare(ranking.keys);
        scan.BindOne(1, std::get<1>(key));
        if (ranking.prefixValues == 2) scan.BindOne(2, std::get<2>(key));
        while (scan.Step()) {
            if (entry->second.rows % kPageSize == 0) entry->second.pageStarts.emplace_back(scan.Int(0), scan.Int(1));
            ++entry->second.rows;
        }
    }
    return entry->second;
}

std::string RecordStore::RankPage(const RankingKey& key, int offset) {
    const Ranking& ranking = RankingOf(std::get<0>(key));
    const int n = ranking.prefixValues;
    auto bindPrefix = [&](Statement& query) {
        query.BindOne(1, std::get<1>(key));
        if (n == 2) query.BindOne(2, std::get<2>(key));
    };
    if (offset < kPageSize) {
        auto query = db_.Prepare(ranking.fromOffset);
        bindPrefix(query);
        query.BindOne(n + 1, kPageSize).BindOne(n + 2, offset);
        return RankRows(query, offset);
    }
    // Keys and page from one snapshot: a post landing between them cannot shift the page.
    Database::ReadTransaction snapshot(db_);
    const PageKeys& keys = KeysOf(key);
    if (offset >= keys.rows) return "[]";
    const auto& [finalMs, recordId] = keys.pageStarts[static_cast<std::size_t>(offset / kPageSize)];
    auto query = db_.Prepare(ranking.fromKey);
    bindPrefix(query);
    query.BindOne(n + 1, finalMs).BindOne(n + 2, recordId).BindOne(n + 3, kPageSize).BindOne(n + 4, offset % kPageSize);
    return RankRows(query, offset);
}

std::string RecordStore::Leaderboard(int trackId, int offset) {
    return RankPage({RankingKind::Race, trackId, 0}, offset);
}

std::string RecordStore::CompetitionTrackRanks(std::int64_t compId, int trackId, int offset) {
    return RankPage({RankingKind::CompetitionTrack, compId, trackId}, offset);
}

std::string RecordStore::CompetitionRanks(std::int64_t compId, int offset) {
    return RankPage({RankingKind::Competition, compId, 0}, offset);
}

std::int64_t RecordStore::RaceBestsBefore(int trackId, const PageKeys& keys, const Key& key) {
    // The last page that starts before the key, and that page's rows before it.
    auto page = std::lower_bound(keys.pageStarts.begin(), keys.pageStarts.end(), key);
    if (page == keys.pageStarts.begin()) return 0;
    --page;
    auto count = db_.Prepare(kRaceBestsBetween);
    count.Bind(trackId, page->first, page->second, key.first, key.second);
    count.Step();
    return (page - keys.pageStarts.begin()) * kPageSize + count.Int(0);
}

std::string RecordStore::OwnRecords(std::int64_t playerId, int trackId, int offset) {
    // Rows, bests and page keys from one snapshot, so that every place agrees with the leaderboard.
    Database::ReadTransaction snapshot(db_);
    const PageKeys& keys = KeysOf({RankingKind::Race, trackId, 0});
    std::optional<Key> ownBest;
    {
        auto best = db_.Prepare(kOwnRaceBest);
        best.Bind(trackId, playerId);
        if (best.Step()) ownBest = Key{best.Int(0), best.Int(1)};
    }
    auto query = db_.Prepare(kOwnRecords);
    query.Bind(trackId, playerId, kPageSize, offset);
    std::string out;
    out.reserve(kPageTextBytes);
    out += '[';
    std::string trackName;  // of trackId, as JSON
    while (query.Step()) {
        if (trackName.empty()) JsonText::AppendString(trackName, stages_.TrackName(trackId));
        const Key key{query.Int(4), query.Int(5)};
        // The player's own best is not among the others' when it comes before this record.
        const std::int64_t before = RaceBestsBefore(trackId, keys, key) - (ownBest && *ownBest < key ? 1 : 0);
        if (out.size() > 1) out += ',';
        out += R"({"rank":)";
        JsonText::AppendInteger(out, before + 1);
        out += R"(,"track":)";
        out += trackName;
        AppendRunFields(out, query, 1);
    }
    out += ']';
    return out;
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
