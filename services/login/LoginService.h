// Client of the server's registration area: the server login with the current ID token, the
// game-center login on its own address, the device report and the push-token binding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/BaseResponse.h"
#include "services/Service.h"
#include "services/login/BindInfo.h"
#include "services/login/GameCenterResponse.h"
#include "services/login/LoginResponse.h"

namespace Zorvik::Services::Login {

using BaseResponse = Services::BaseResponse;

class LoginService : public Service {
public:
    static constexpr std::string_view LoginPath = "register";

    // A game-center signature as the game-center login sends it.
    struct GameCenterAuth {
        std::string PlayerId;
        std::string BundleId;
        std::string Name;
        std::string PublicKeyUrl;
        std::string Signature;
        std::string Salt;
        std::uint64_t Timestamp = 0;  // ms since the Unix epoch

        GameCenterAuth(std::string playerId, std::string bundleId, std::string name, std::string url,
                       std::string signature, std::string salt, std::uint64_t timeStamp);
        // Compact JSON, keys in field order; Timestamp as a JSON number.
        std::string ToJson() const;
    };

    // The process-wide client, created on first use with the current environment's address.
    static LoginService& Instance();
    // A client of its own on uri, without the bearer header (it takes the header over at the next
    // credential change).
    explicit LoginService(std::string uri);

    // Registers the token with the server; nothing of it reaches the log.
    Engine::Task<ServiceResult<LoginResponse>> Login(std::string token);
    // On the game-center address, without the bearer header; the answer is not logged.
    Engine::Task<ServiceResult<GameCenterResponse>> Login(GameCenterAuth gameCenterAuth);
    Engine::Task<ServiceResult<BindInfo>> Device();
    Engine::Task<ServiceResult<BindInfo>> SendFirebaseFcmToken(std::string token);

    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
    static std::string PercentEncode(std::string_view text);

private:
    static std::string gameCenterServiceUrl();
    Engine::Task<ServiceResult<BindInfo>> Bind(Call call, std::string messageHead);
};

}  // namespace Zorvik::Services::Login
