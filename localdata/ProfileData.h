// The local profile record, stored in "PlayerProfile.json"; its user name names the history file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"

namespace Zorvik::LocalData {

class ProfileData {
public:
    // {"FullName":"","UserName":"","VerifiedEmail":"","Age":"0","Sex":"0"}
    nlohmann::ordered_json ToJsonNode() const;
    std::string ToJson() const;
    // Texts from their keys (missing: empty); Age and Sex as the number of their text (0 when
    // missing or not a number). Fails only when the node is not an object.
    static Engine::Result<ProfileData> FromJsonNode(const nlohmann::ordered_json& node);

    std::string FullName;       // the player's full name
    std::string UserName;       // the player's user name; empty: no local history
    std::string VerifiedEmail;  // the player's verified e-mail address
    int Age = 0;                // age (years)
    int Sex = 0;                // sex choice
};

}  // namespace Zorvik::LocalData
