// The player's competition chances left.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Chance {

struct GetChanceResponse {
    int id = 0;
    int chance = 0;  // chances left
    std::optional<std::string> last_play;
    std::optional<std::string> errorMessage;

    GetChanceResponse() = default;
    explicit GetChanceResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Chance
