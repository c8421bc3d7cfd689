// The player's total play time and last play.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Profile {

struct GetPlayTimeResponse {
    int userId = 0;                             // key "userId", unlike the profile's "user_id"
    std::optional<std::string> total_playtime;  // time-span text
    std::optional<std::string> last_play;
    std::optional<std::string> errorMessage;

    GetPlayTimeResponse() = default;
    explicit GetPlayTimeResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Profile
