// The daily chances of the competition mode: a fresh allowance each UTC day, one spent per run.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "tools/backend/Database.h"

namespace Zorvik::Backend {

class ChanceStore {
public:
    ChanceStore(Database& db, int dailyChances) : db_(db), dailyChances_(dailyChances) {}

    // {"id", "chance", "last_play"}: the player's number, chances left today, last spending.
    nlohmann::ordered_json Get(std::int64_t playerId, std::int64_t now);
    int Remaining(std::int64_t playerId, std::int64_t now);
    // Spends one chance; false when none is left today.
    bool Use(std::int64_t playerId, std::int64_t now);

private:
    // Gives the player today's allowance when the row is from an earlier day (or missing).
    void Refresh(std::int64_t playerId, std::int64_t now);

    Database& db_;      // the backend's database
    int dailyChances_;  // chances granted each day
};

}  // namespace Zorvik::Backend
