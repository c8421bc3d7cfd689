// Race and competition records: posting, leaderboards ranked by final time, histories and the
// favourite car. Answers are the JSON rows the game reads.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/backend/Database.h"
#include "tools/backend/StageCatalog.h"

namespace Zorvik::Backend {

class RecordStore {
public:
    static constexpr int kPageSize = 50;  // rows per page of every list; offset counts rows

    // The rankings: a best-record table's rows under a prefix of one or two values (track;
    // competition and track; competition), in (final time, record id) order.
    enum class RankingKind { Race, CompetitionTrack, Competition };

    struct Run {
        int trackId = 0;           // stage id
        std::int64_t timeMs = 0;   // raw driving time (ms)
        int zorvikPoints = 0;      // drift points
        int carId = 0;             // car variant 0..2
        int penalty = 0;           // penalty (s)
        std::int64_t finalMs = 0;  // final time, the ranked value (ms)
    };

    RecordStore(Database& db, const StageCatalog& stages) : db_(db), stages_(stages) {}

    void AddRace(std::int64_t playerId, const Run& run, std::int64_t now);
    void AddCompetition(std::int64_t playerId, std::int64_t compId, const Run& run, std::int64_t now);

    // The player's own records on a track, best first; rank is each record's place among the
    // other players' best records.
    // As JSON text (an array of rows).
    std::string OwnRecords(std::int64_t playerId, int trackId, int offset);
    // Rankings, as JSON text (an array of rows): each player's best record on the track, ranked
    // by final time (earlier record first on a tie).
    std::string Leaderboard(int trackId, int offset);
    // The same within one competition and track.
    std::string CompetitionTrackRanks(std::int64_t compId, int trackId, int offset);
    // Each player's best record per track of one competition, ranked by final time.
    std::string CompetitionRanks(std::int64_t compId, int offset);

    // Newest first.
    nlohmann::ordered_json PersonalHistory(std::int64_t playerId, int offset);
    nlohmann::ordered_json CompetitionHistory(std::int64_t playerId, int offset);
    // The car driven in most of the player's records (lowest id on a tie); 0, 0 without records.
    nlohmann::ordered_json FavoriteCar(std::int64_t playerId);

private:
    // A row's place in a ranking's order: (final ms, record id).
    using Key = std::pair<std::int64_t, std::int64_t>;
    // Where every page of one ranking starts, while the database is unchanged.
    struct PageKeys {
        std::vector<Key> pageStarts;  // keys of rows 0, 50, ...
        std::int64_t rows = 0;        // rows in the ranking
    };
    // One ranking: its kind and its prefix values (the second is 0 when there is one).
    using RankingKey = std::tuple<RankingKind, std::int64_t, std::int64_t>;

    std::string RankPage(const RankingKey& ranking, int offset);
    const PageKeys& KeysOf(const RankingKey& ranking);
    // How many best records of the track's leaderboard come before the key (an index range of at
    // most a page, whatever the key's place).
    std::int64_t RaceBestsBefore(int trackId, const PageKeys& keys, const Key& key);
    // Rows of a ranking page, written as JSON; places count on from the page's offset.
    std::string RankRows(Statement& query, int offset);
    // A history row's first four columns: date, track, raw time, final time.
    nlohmann::ordered_json HistoryRow(const Statement& query) const;

    Database& db_;                             // the backend's database
    const StageCatalog& stages_;               // track names
    std::map<RankingKey, PageKeys> pageKeys_;  // by ranking, for the version below
    Database::Version keysVersion_{-1, -1};    // data version, own changes
};

}  // namespace Zorvik::Backend
