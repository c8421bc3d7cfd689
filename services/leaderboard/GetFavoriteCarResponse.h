// The car the player drives most.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Leaderboard {

struct GetFavoriteCarResponse {
    int carId = 0;     // CarId value
    int useCount = 0;  // runs with it
    std::optional<std::string> errorMessage;

    GetFavoriteCarResponse() = default;
    explicit GetFavoriteCarResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Leaderboard
