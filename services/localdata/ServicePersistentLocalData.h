// The sign-in data on the device: token, user name, the Play Games authorisation code and the
// account kind, kept compressed in one file of the persistent data folder (owner-only access).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "services/login/AccountType.h"

namespace Service::LocalData {

class ProtoLocalData;

class ServicePersistentLocalData {
public:
    static constexpr const char* CredentialFile = "ServicePersistentData.dat";

    struct PersistentData {
        std::string UserToken = "None";
        std::string UserName = "None";
        Zorvik::Services::Login::AccountType AccountType = Zorvik::Services::Login::AccountType::None;
        std::string UserAuthCode = "None";

        PersistentData() = default;
        explicit PersistentData(const ProtoLocalData& proto);
        ProtoLocalData ToProto() const;
    };

    // Setters change one value and rewrite the file; a failed load or write is returned.
    static Engine::Status SetUserToken(std::string_view token);
    static Engine::Status SetUserName(std::string_view userName);
    static Engine::Status SetUserAuth(std::string_view auth);
    static Engine::Status SetUserAccountType(Zorvik::Services::Login::AccountType accountType);

    // Getters load the file on first use (creating it with the defaults when missing). A file
    // that cannot be read fails the getter; the defaults stay in memory afterwards.
    static Engine::Result<std::string> GetUserToken();
    static Engine::Result<std::string> GetUserName();
    static Engine::Result<Zorvik::Services::Login::AccountType> GetAccountType();
    static Engine::Result<std::string> AuthToken();

    static void ClearData();
    static void DeletePersistentDataFile(std::string_view fileName);

    static bool CheckPersistentDataExist(std::string_view fileName);
    static Engine::Result<std::string> LoadPersistentDataFile(std::string_view fileName);
    static Engine::Status SavePersistentDataFile(std::string_view fileName, std::string_view bytes);

private:
    static Engine::Result<PersistentData*> CachedData();
    static Engine::Status LoadData();
    static Engine::Status SaveServiceData();
    static Engine::Status Update(const std::function<void(PersistentData&)>& change);

    static std::optional<PersistentData>& Cache();
};

}  // namespace Service::LocalData
