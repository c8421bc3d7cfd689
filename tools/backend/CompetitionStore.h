// Competitions (events) and their track periods. One competition is always active: when none
// covers the present, a new one is seeded from the start of the current UTC day.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/backend/Database.h"
#include "tools/backend/StageCatalog.h"

namespace Zorvik::Backend {

class CompetitionStore {
public:
    static constexpr std::int64_t kCompetitionSeconds = 7 * 86400;  // length of a seeded competition (s)

    struct Competition {
        std::int64_t id = 0;
        std::string eventName;
        std::int64_t startAt = 0;  // Unix time (s), inclusive
        std::int64_t endAt = 0;    // Unix time (s), exclusive
    };

    // One competition track opened for a span of the competition.
    struct Period {
        std::int64_t eventId = 0;
        std::string eventName;
        int trackId = 0;
        std::string trackName;
        std::int64_t startAt = 0;  // Unix time (s), inclusive
        std::int64_t endAt = 0;    // Unix time (s), exclusive
    };

    CompetitionStore(Database& db, const StageCatalog& stages) : db_(db), stages_(stages) {}

    Competition EnsureActive(std::int64_t now);
    std::vector<Competition> All();
    std::optional<Competition> ById(std::int64_t id);
    // The competition's span split evenly over the competition tracks, in track id order.
    std::vector<Period> Periods(const Competition& competition) const;
    std::vector<Period> ActivePeriods(std::int64_t now);

    static nlohmann::ordered_json ToJson(const Competition& competition);
    static nlohmann::ordered_json ToJson(const Period& period);

private:
    static Competition Read(const Statement& row);

    Database& db_;                // the backend's database
    const StageCatalog& stages_;  // the competition tracks
};

}  // namespace Zorvik::Backend
