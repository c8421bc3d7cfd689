// Answer of the logout; the client reads none of it, so every field stays empty.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Account {

struct LogoutResult {
    std::optional<std::string> Message;
    int ResponseCode = 0;
    std::optional<std::string> message;
    int response_code = 0;

    LogoutResult() = default;
    // Both values are ignored.
    LogoutResult(bool /*isSuccess*/, const std::string& /*message*/) {}
};

}  // namespace Zorvik::Services::Account
