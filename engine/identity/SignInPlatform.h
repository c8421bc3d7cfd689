// The platform's game sign-in as the login screen uses it: authenticate the local player, then
// ask for a one-time server authorisation code and the account's e-mail address.
#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Engine::Identity {

class SignInPlatform {
public:
    virtual ~SignInPlatform() = default;

    // True when the player is signed in afterwards.
    virtual Task<bool> Authenticate() = 0;
    virtual bool IsAuthenticated() const = 0;
    // A fresh one-time code for the backend (fails with AuthError when none can be had).
    virtual Task<std::string> RequestServerAuthCode() = 0;
    virtual std::string Email() const = 0;
    virtual std::string PlayerName() const = 0;
};

}  // namespace Engine::Identity
