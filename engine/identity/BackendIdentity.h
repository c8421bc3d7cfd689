// Sign-in over the local backend's stand-in service: the platform side asks it for one-time codes
// for the local player, the authentication side exchanges a code for a signed, expiring ID token
// and refreshes it. Secrets stay in memory and never reach the log.
#pragma once

#include <optional>
#include <string>

#include "engine/identity/AuthService.h"
#include "engine/identity/SignInPlatform.h"
#include "engine/net/HttpClient.h"

namespace Engine::Identity {

// The local player's sign-in: the player is this machine's user (or $ZORVIK_PLAYER).
class BackendSignInPlatform : public SignInPlatform {
public:
    explicit BackendSignInPlatform(std::string backendAddress, std::string playerName = DefaultPlayerName());

    Task<bool> Authenticate() override;
    bool IsAuthenticated() const override { return authenticated_; }
    Task<std::string> RequestServerAuthCode() override;
    std::string Email() const override { return {}; }
    std::string PlayerName() const override { return playerName_; }

    static std::string DefaultPlayerName();

private:
    Net::HttpClient client_;
    std::string playerName_;
    bool authenticated_ = false;
};

class BackendAuthService : public AuthService {
public:
    explicit BackendAuthService(std::string backendAddress);

    Task<AuthUser> SignInWithCredential(AuthCredential credential) override;
    Task<AuthUser> SignInAnonymously() override;
    Task<std::string> GetIdToken(bool forceRefresh) override;
    const AuthUser* CurrentUser() const override { return user_ ? &*user_ : nullptr; }
    Task<AuthUser> LinkWithCredential(AuthCredential credential) override;
    Task<AuthUser> Unlink(Provider provider) override;
    void SignOut() override;
    Task<AuthUser> SignInWithEmailAndPassword(std::string email, std::string password) override;

private:
    Task<AuthUser> Exchange(std::string code, Provider provider);
    void TakeTokens(const std::string& body, Provider provider);

    Net::HttpClient client_;
    std::optional<AuthUser> user_;
    std::string idToken_;
    std::string refreshToken_;
};

}  // namespace Engine::Identity
