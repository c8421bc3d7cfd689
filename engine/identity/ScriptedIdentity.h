// Scripted stand-ins of the sign-in platform and the authentication service for tests: answers
// are queued by the test, every call is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/identity/AuthError.h"
#include "engine/identity/AuthService.h"
#include "engine/identity/SignInPlatform.h"

namespace Engine::Identity {

class ScriptedSignInPlatform : public SignInPlatform {
public:
    bool authenticates = true;
    std::deque<std::string> codes;  // next server codes; empty queue: the request fails
    std::string email = "player@example.com";
    std::string name = "Player";
    int codeRequests = 0;

    Task<bool> Authenticate() override {
        authenticated_ = authenticates;
        co_return authenticated_;
    }
    bool IsAuthenticated() const override { return authenticated_; }
    Task<std::string> RequestServerAuthCode() override {
        ++codeRequests;
        if (codes.empty()) throw AuthError("no server code scripted");
        std::string code = codes.front();
        codes.pop_front();
        co_return code;
    }
    std::string Email() const override { return email; }
    std::string PlayerName() const override { return name; }

private:
    bool authenticated_ = false;
};

class ScriptedAuthService : public AuthService {
public:
    // One entry per call of SignInWithCredential / GetIdToken: a token, or nullopt to fail.
    std::deque<std::optional<std::string>> signIns;
    std::deque<std::optional<std::string>> idTokens;
    std::vector<AuthCredential> credentials;  // every credential signed in with
    int idTokenRequests = 0;
    bool lastForceRefresh = false;

    Task<AuthUser> SignInWithCredential(AuthCredential credential) override {
        credentials.push_back(credential);
        if (signIns.empty() || !signIns.front()) {
            if (!signIns.empty()) signIns.pop_front();
            throw AuthError("sign-in refused");
        }
        token_ = *signIns.front();
        signIns.pop_front();
        user_ = AuthUser{"uid-1", credential.email, {credential.provider}};
        co_return *user_;
    }
    Task<AuthUser> SignInAnonymously() override { co_return co_await SignInWithCredential(AuthCredential{}); }
    Task<std::string> GetIdToken(bool forceRefresh) override {
        ++idTokenRequests;
        lastForceRefresh = forceRefresh;
        if (!user_) throw AuthError("nobody is signed in");
        if (!idTokens.empty()) {
            auto next = idTokens.front();
            idTokens.pop_front();
            if (!next) throw AuthError("token refresh refused");
            token_ = *next;
        }
        co_return token_;
    }
    const AuthUser* CurrentUser() const override { return user_ ? &*user_ : nullptr; }
    Task<AuthUser> LinkWithCredential(AuthCredential credential) override {
        if (!user_) throw AuthError("nobody is signed in");
        user_->providers.push_back(credential.provider);
        co_return *user_;
    }
    Task<AuthUser> Unlink(Provider provider) override {
        if (!user_) throw AuthError("nobody is signed in");
        std::erase(user_->providers, provider);
        co_return *user_;
    }
    void SignOut() override { user_.reset(); }
    Task<AuthUser> SignInWithEmailAndPassword(std::string email, std::string password) override {
        co_return co_await SignInWithCredential(
            AuthCredential::EmailAndPassword(std::move(email), std::move(password)));
    }

private:
    std::optional<AuthUser> user_;
    std::string token_;
};

}  // namespace Engine::Identity
