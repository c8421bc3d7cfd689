// The current sign-in credential (the authentication service's ID token and the user name) that
// every service client sends; one process-wide instance with a change event.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Result.h"

namespace Zorvik::Services {

class Credential {
public:
    Credential(std::string userId, std::string userName);

    // Constructs a credential that becomes Current, then raises CredentialChanged with it.
    static void Make(std::string userId, std::string userName);

    // Raised with the new credential, or null when cleared.
    static Engine::Event<const Credential*>& CredentialChanged();
    static const Credential* Current();

    // Makes a new current credential and stores both values in the sign-in data.
    static Engine::Status New(std::string userId, std::string userName);
    // From the stored values; false when both are empty. A sign-in data file that cannot be read
    // is the failure.
    static Engine::Result<bool> Load();
    static void Clear();

    const std::string& UserId() const { return userId_; }  // holds the ID token
    const std::string& UserName() const { return userName_; }

private:
    static std::shared_ptr<Credential>& Slot();

    std::string userId_;
    std::string userName_;
};

}  // namespace Zorvik::Services
