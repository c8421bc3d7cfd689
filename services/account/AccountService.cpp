#include "services/account/AccountService.h"

#include "services/ServiceConnections.h"

namespace Zorvik::Services::Account {

AccountService& AccountService::Instance() {
    static AccountService instance(ServiceConnections::Current().AccountServiceUrl);
    return instance;
}

AccountService::AccountService(std::string uri) : Service(std::move(uri), false) {}

template <class R>
Engine::Task<ServiceResult<R>> AccountService::Raw(Call call) {
    call.logBefore = false;
    call.rawAnswer = true;
    // The stored user id is read once the answer is there.
    call.bodyHead = [label = call.label] {
        return std::to_string(StoredUserId()) + ", AccountService." + label + " : ";
    };
    Outcome o = co_await Send(std::move(call));
    // The records carry no text: a failure is told only by its status.
    co_return ServiceResult<R>{R(), o.kind == Outcome::Kind::Failed ? 410 : o.status};
}

Engine::Task<ServiceResult<LogoutResult>> AccountService::Logout() {
    return Raw<LogoutResult>({.label = "Logout", .method = "POST", .path = std::string(AccountPath) + "/Logout"});
}

Engine::Task<ServiceResult<AccountInfo>> AccountService::GetAccountInfo(int user_id) {
    return Raw<AccountInfo>(
        {.label = "GetAccountInfo", .path = std::string(AccountPath) + "/" + std::to_string(user_id)});
}

}  // namespace Zorvik::Services::Account
