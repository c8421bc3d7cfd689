// Failure of a sign-in or authentication-service operation (refused credential, no network...).
#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Identity {

class AuthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Identity
