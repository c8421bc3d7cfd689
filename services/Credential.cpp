#include "services/Credential.h"

#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Services {

using ::Service::LocalData::ServicePersistentLocalData;

std::shared_ptr<Credential>& Credential::Slot() {
    static std::shared_ptr<Credential> current;
    return current;
}

Engine::Event<const Credential*>& Credential::CredentialChanged() {
    static Engine::Event<const Credential*> event;
    return event;
}

const Credential* Credential::Current() { return Slot().get(); }

Credential::Credential(std::string userId, std::string userName)
    : userId_(std::move(userId)), userName_(std::move(userName)) {}

void Credential::Make(std::string userId, std::string userName) {
    Slot() = std::make_shared<Credential>(std::move(userId), std::move(userName));
    // Subscribers get a credential that stays valid while they run, even if they replace it.
    const std::shared_ptr<Credential> keep = Slot();
    CredentialChanged().Invoke(keep.get());
}

Engine::Status Credential::New(std::string userId, std::string userName) {
    Make(userId, userName);
    // A failed token write ends here: the name is not stored over a file that lost its token.
    if (Engine::Status token = ServicePersistentLocalData::SetUserToken(userId); !token.Ok()) return token;
    return ServicePersistentLocalData::SetUserName(userName);
}

Engine::Result<bool> Credential::Load() {
    auto token = ServicePersistentLocalData::GetUserToken();
    if (!token.Ok()) return Engine::Error{token.ErrorMessage()};
    auto name = ServicePersistentLocalData::GetUserName();
    if (!name.Ok()) return Engine::Error{name.ErrorMessage()};
    if (token->empty() && name->empty()) return false;
    Make(*token, *name);
    return true;
}

void Credential::Clear() {
    // The old credential stays alive until its subscribers have run.
    const std::shared_ptr<Credential> old = std::move(Slot());
    CredentialChanged().Invoke(nullptr);
    ServicePersistentLocalData::ClearData();
}

}  // namespace Zorvik::Services
