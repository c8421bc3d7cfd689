#include "services/login/GameCenterSignature.h"

namespace GameCenterAuthentication {

std::optional<Engine::Promise<GameCenterSignature::AuthResult>>& GameCenterSignature::Tcs() {
    static std::optional<Engine::Promise<AuthResult>> tcs;
    return tcs;
}

Engine::Task<GameCenterSignature::AuthResult> GameCenterSignature::Get() {
    auto& tcs = Tcs();
    if (!tcs || tcs->IsCompleted()) tcs.emplace();
    tcs->TrySetResult(AuthResult(false, std::nullopt, "GameCenter authentication is only available for iOS"));
    return tcs->GetTask();
}

}  // namespace GameCenterAuthentication
