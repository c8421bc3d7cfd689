// Client of the server's account area: logout and one account's information. Both write the
// answer to the log and read nothing of it; the status is their only result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "services/Service.h"
#include "services/account/AccountInfo.h"
#include "services/account/LogoutResult.h"

namespace Zorvik::Services::Account {

class AccountService : public Service {
public:
    static constexpr std::string_view AccountPath = "api/account";

    static AccountService& Instance();
    // A client of its own on uri, without the bearer header.
    explicit AccountService(std::string uri);

    std::optional<AccountInfo> AccountInfoResult;  // nothing sets it

    Engine::Task<ServiceResult<LogoutResult>> Logout();
    Engine::Task<ServiceResult<AccountInfo>> GetAccountInfo(int user_id);

private:
    template <class R>
    Engine::Task<ServiceResult<R>> Raw(Call call);
};

}  // namespace Zorvik::Services::Account
