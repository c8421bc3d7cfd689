// Reads the device's game-center signature; this platform has none, so the answer is always that
// it is unavailable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Promise.h"
#include "engine/core/Task.h"

namespace GameCenterAuthentication {

class GameCenterSignature {
public:
    struct Auth {
        std::string publicKeyUrl;
        std::uint64_t timestamp = 0;  // ms since the Unix epoch
        std::string signature;
        std::string salt;
        std::string playerID;
        std::string alias;
        std::string bundleID;

        Auth(std::string publicKeyUrl, std::uint64_t timestamp, std::string signature, std::string salt,
             std::string playerID, std::string alias, std::string bundleID)
            : publicKeyUrl(std::move(publicKeyUrl)),
              timestamp(timestamp),
              signature(std::move(signature)),
              salt(std::move(salt)),
              playerID(std::move(playerID)),
              alias(std::move(alias)),
              bundleID(std::move(bundleID)) {}
    };

    struct AuthResult {
        bool success = false;
        std::optional<Auth> auth;
        std::string reason;

        AuthResult(bool success, std::optional<Auth> auth, std::string reason)
            : success(success), auth(std::move(auth)), reason(std::move(reason)) {}
    };

    // Completes at once with success false.
    static Engine::Task<AuthResult> Get();

private:
    static std::optional<Engine::Promise<AuthResult>>& Tcs();
};

}  // namespace GameCenterAuthentication
