// One account's information; the client reads none of the answer, so every field stays empty.
#pragma once

#include <optional>
#include <string>

#include "services/account/PublicAccountInfo.h"

namespace Zorvik::Services::Account {

struct AccountInfo {
    std::optional<std::string> Message;
    int ResponseCode = 0;
    std::optional<std::string> message;
    std::optional<PublicAccountInfo> public_info;

    AccountInfo() = default;
    // Both values are ignored.
    AccountInfo(bool /*isSuccess*/, const std::string& /*message*/) {}
};

}  // namespace Zorvik::Services::Account
