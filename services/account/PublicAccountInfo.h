// The public part of one account's information.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Account {

struct PublicAccountInfo {
    int user_id = 0;
    std::optional<std::string> user_name;
};

}  // namespace Zorvik::Services::Account
