// The player's server profile.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Profile {

struct GetProfileResponse {
    int user_id = 0;                  // the server's player number
    std::optional<std::string> name;  // as entered in the registration form
    std::optional<std::string> username;
    std::optional<std::string> firebase_uid;  // the player's id at the authentication service
    std::optional<std::string> email;
    int age = 0;  // years
    std::optional<std::string> gender;
    bool user_policy_accept = false;            // the terms were accepted
    std::optional<std::string> total_playtime;  // as the server sends it
    std::optional<std::string> errorMessage;

    GetProfileResponse() = default;
    explicit GetProfileResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Profile
