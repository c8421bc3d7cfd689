// Answer of the server login: the server's player number.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Login {

struct LoginResponse {
    int user_id = 0;
    std::optional<std::string> errorMessage;

    LoginResponse() = default;
    explicit LoginResponse(std::string error) : errorMessage(std::move(error)) {}
};

}  // namespace Zorvik::Services::Login
