// Answer of the game-center login: the server's message and the token it issues. The client's own
// error texts go into message.
#pragma once

#include <optional>
#include <string>

namespace Zorvik::Services::Login {

struct GameCenterResponse {
    std::optional<std::string> message;
    std::optional<std::string> token;

    GameCenterResponse() = default;
    explicit GameCenterResponse(std::string text) : message(std::move(text)) {}
};

}  // namespace Zorvik::Services::Login
