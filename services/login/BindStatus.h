// The accounts bound to a player; declared for the login area, yielded by no operation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zorvik::Services::Login {

struct BindStatus {
    std::optional<std::string> message;
    std::vector<int> bind_accounts;

    BindStatus() = default;
    // isSuccess is not stored.
    BindStatus(bool /*isSuccess*/, std::string text) : message(std::move(text)) {}
};

}  // namespace Zorvik::Services::Login
