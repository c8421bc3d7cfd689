// The hosted authentication service as the game uses it: sign-in with a provider credential,
// the current user, ID tokens (optionally force-refreshed), providers, link and unlink, sign-out.
// Failures complete the returned task with AuthError.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Engine::Identity {

enum class Provider { PlayGames, Google, EmailPassword, Anonymous };

// What a provider sign-in hands over.
struct AuthCredential {
    Provider provider = Provider::Anonymous;
    std::string serverAuthCode;  // PlayGames
    std::string idToken;         // Google
    std::string accessToken;     // Google, may be empty
    std::string email;           // EmailPassword
    std::string password;        // EmailPassword

    static AuthCredential PlayGames(std::string code) {
        AuthCredential c;
        c.provider = Provider::PlayGames;
        c.serverAuthCode = std::move(code);
        return c;
    }
    static AuthCredential Google(std::string idToken, std::string accessToken) {
        AuthCredential c;
        c.provider = Provider::Google;
        c.idToken = std::move(idToken);
        c.accessToken = std::move(accessToken);
        return c;
    }
    static AuthCredential EmailAndPassword(std::string email, std::string password) {
        AuthCredential c;
        c.provider = Provider::EmailPassword;
        c.email = std::move(email);
        c.password = std::move(password);
        return c;
    }
};

struct AuthUser {
    std::string uid;                  // the service's user identifier
    std::string email;                // may be empty
    std::vector<Provider> providers;  // linked providers
};

class AuthService {
public:
    virtual ~AuthService() = default;

    virtual Task<AuthUser> SignInWithCredential(AuthCredential credential) = 0;
    virtual Task<AuthUser> SignInAnonymously() = 0;
    // The current user's ID token; forceRefresh asks the service for a new one.
    virtual Task<std::string> GetIdToken(bool forceRefresh) = 0;
    // Null when nobody is signed in.
    virtual const AuthUser* CurrentUser() const = 0;
    virtual Task<AuthUser> LinkWithCredential(AuthCredential credential) = 0;
    virtual Task<AuthUser> Unlink(Provider provider) = 0;
    virtual void SignOut() = 0;
    // For the developer tool.
    virtual Task<AuthUser> SignInWithEmailAndPassword(std::string email, std::string password) = 0;
};

}  // namespace Engine::Identity
