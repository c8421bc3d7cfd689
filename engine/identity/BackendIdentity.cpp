#include "engine/identity/BackendIdentity.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/identity/AuthError.h"

namespace Engine::Identity {
namespace {

std::string ErrorText(const Net::HttpResponse& response) {
    try {
        const auto json = nlohmann::json::parse(response.body);
        if (json.is_object() && json.contains("errorMessage") && json["errorMessage"].is_string()) {
            return json["errorMessage"].get<std::string>();
        }
    } catch (const std::exception&) {
    }
    return "status " + std::to_string(response.status);
}

}  // namespace

std::string BackendSignInPlatform::DefaultPlayerName() {
    if (const char* p = std::getenv("ZORVIK_PLAYER"); p && *p) return p;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    return "Player";
}

BackendSignInPlatform::BackendSignInPlatform(std::string backendAddress, std::string playerName)
    : client_(std::move(backendAddress)), playerName_(std::move(playerName)) {}

Task<bool> BackendSignInPlatform::Authenticate() {
    // The local player is known to the machine; there is nobody else to ask.
    authenticated_ = !playerName_.empty();
    co_return authenticated_;
}

Task<std::string> BackendSignInPlatform::RequestServerAuthCode() {
    if (!authenticated_) throw AuthError("the player is not signed in");
    Net::HttpResponse response;
    try {
        Net::UrlEncodedForm form{{{"player", playerName_}}};
        response = co_await client_.Post("auth/code", std::move(form));
    } catch (const std::exception& e) {
        throw AuthError(std::string("sign-in service unreachable: ") + e.what());
    }
    if (response.status != 200) throw AuthError("no server code: " + ErrorText(response));
    const auto json = nlohmann::json::parse(response.body, nullptr, false);
    if (!json.is_object() || !json.contains("code") || !json["code"].is_string()) {
        throw AuthError("no server code in the answer");
    }
    co_return json["code"].get<std::string>();
}

BackendAuthService::BackendAuthService(std::string backendAddress) : client_(std::move(backendAddress)) {}

void BackendAuthService::TakeTokens(const std::string& body, Provider provider) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("id_token") || !json["id_token"].is_string()) {
        throw AuthError("no ID token in the answer");
    }
    idToken_ = json["id_token"].get<std::string>();
    if (json.contains("refresh_token") && json["refresh_token"].is_string()) {
        refreshToken_ = json["refresh_token"].get<std::string>();
    }
    AuthUser user = user_.value_or(AuthUser{});
    if (json.contains("uid") && json["uid"].is_string()) user.uid = json["uid"].get<std::string>();
    if (std::find(user.providers.begin(), user.providers.end(), provider) == user.providers.end()) {
        user.providers.push_back(provider);
    }
    user_ = std::move(user);
}

Task<AuthUser> BackendAuthService::Exchange(std::string code, Provider provider) {
    Net::HttpResponse response;
    try {
        Net::UrlEncodedForm form{{{"code", std::move(code)}}};
        response = co_await client_.Post("auth/token", std::move(form));
    } catch (const std::exception& e) {
        throw AuthError(std::string("authentication service unreachable: ") + e.what());
    }
    if (response.status != 200) throw AuthError("credential refused: " + ErrorText(response));
    TakeTokens(response.body, provider);
    co_return *user_;
}

Task<AuthUser> BackendAuthService::SignInWithCredential(AuthCredential credential) {
    switch (credential.provider) {
        case Provider::PlayGames:
            if (credential.serverAuthCode.empty()) throw AuthError("empty server authorisation code");
            co_return co_await Exchange(std::move(credential.serverAuthCode), Provider::PlayGames);
        case Provider::Google:
            // The stand-in issues its own codes; a Google ID token from elsewhere cannot be checked.
            throw AuthError("Google accounts are not available with the local sign-in service");
        case Provider::EmailPassword:
            throw AuthError("e-mail sign-in is not available with the local sign-in service");
        case Provider::Anonymous:
            co_return co_await SignInAnonymously();
    }
    throw AuthError("unknown provider");
}

Task<AuthUser> BackendAuthService::SignInAnonymously() {
    throw AuthError("anonymous sign-in is not available with the local sign-in service");
    co_return AuthUser{};
}

Task<std::string> BackendAuthService::GetIdToken(bool forceRefresh) {
    if (!user_) throw AuthError("nobody is signed in");
    if (!forceRefresh && !idToken_.empty()) co_return idToken_;
    if (refreshToken_.empty()) throw AuthError("the session cannot be refreshed");
    Net::HttpResponse response;
    try {
        Net::UrlEncodedForm form{{{"refresh_token", refreshToken_}}};
        response = co_await client_.Post("auth/refresh", std::move(form));
    } catch (const std::exception& e) {
        throw AuthError(std::string("authentication service unreachable: ") + e.what());
    }
    if (response.status != 200) throw AuthError("refresh refused: " + ErrorText(response));
    const Provider provider = user_->providers.empty() ? Provider::PlayGames : user_->providers.front();
    TakeTokens(response.body, provider);
    co_return idToken_;
}

Task<AuthUser> BackendAuthService::LinkWithCredential(AuthCredential credential) {
    if (!user_) throw AuthError("nobody is signed in");
    if (credential.provider != Provider::PlayGames) throw AuthError("this provider is not available");
    co_return co_await Exchange(std::move(credential.serverAuthCode), Provider::PlayGames);
}

Task<AuthUser> BackendAuthService::Unlink(Provider provider) {
    if (!user_) throw AuthError("nobody is signed in");
    std::erase(user_->providers, provider);
    co_return *user_;
}

void BackendAuthService::SignOut() {
    user_.reset();
    idToken_.clear();
    refreshToken_.clear();
}

Task<AuthUser> BackendAuthService::SignInWithEmailAndPassword(std::string email, std::string password) {
    co_return co_await SignInWithCredential(AuthCredential::EmailAndPassword(std::move(email), std::move(password)));
}

}  // namespace Engine::Identity
