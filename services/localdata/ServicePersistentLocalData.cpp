#include "services/localdata/ServicePersistentLocalData.h"

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "localdata/RawDeflate.h"
#include "services/localdata/ServiceLocalData.pb.h"

namespace Service::LocalData {

using Zorvik::Services::Login::AccountType;

namespace {

std::filesystem::path PathOf(std::string_view fileName) { return Engine::Paths::PersistentDataPath() / fileName; }

}  // namespace

ServicePersistentLocalData::PersistentData::PersistentData(const ProtoLocalData& proto)
    : UserToken(proto.usertoken()),
      UserName(proto.username()),
      AccountType(static_cast<Zorvik::Services::Login::AccountType>(proto.accounttype())),
      UserAuthCode(proto.userauthcode()) {}

ProtoLocalData ServicePersistentLocalData::PersistentData::ToProto() const {
    ProtoLocalData proto;
    proto.set_usertoken(UserToken);
    proto.set_username(UserName);
    proto.set_userauthcode(UserAuthCode);
    proto.set_accounttype(static_cast<int>(AccountType));
    return proto;
}

std::optional<ServicePersistentLocalData::PersistentData>& ServicePersistentLocalData::Cache() {
    static std::optional<PersistentData> cache;
    return cache;
}

bool ServicePersistentLocalData::CheckPersistentDataExist(std::string_view fileName) {
    return Engine::Files::Exists(PathOf(fileName));
}

Engine::Result<std::string> ServicePersistentLocalData::LoadPersistentDataFile(std::string_view fileName) {
    auto bytes = Engine::Files::Read(PathOf(fileName));
    if (!bytes.Ok()) return Engine::Error{bytes.ErrorMessage()};
    return Zorvik::LocalData::RawDeflate::Inflate(*bytes);
}

Engine::Status ServicePersistentLocalData::SavePersistentDataFile(std::string_view fileName, std::string_view bytes) {
    auto compressed = Zorvik::LocalData::RawDeflate::Compress(bytes, Zorvik::LocalData::RawDeflate::kBestLevel);
    if (!compressed.Ok()) return Engine::Error{compressed.ErrorMessage()};
    // Holds the sign-in token and authorisation code: owner-only.
    return Engine::Files::WriteAtomic(PathOf(fileName), *compressed, 0600);
}

void ServicePersistentLocalData::DeletePersistentDataFile(std::string_view fileName) {
    (void)Engine::Files::Remove(PathOf(fileName));
}

void ServicePersistentLocalData::ClearData() { Cache().reset(); }

Engine::Status ServicePersistentLocalData::SaveServiceData() {
    // A fresh message: unknown fields of an older file are not carried over.
    const std::string bytes = Cache()->ToProto().SerializeAsString();
    return SavePersistentDataFile(CredentialFile, bytes);
}

Engine::Status ServicePersistentLocalData::LoadData() {
    Cache() = PersistentData{};
    if (!CheckPersistentDataExist(CredentialFile)) {
        if (Engine::Status saved = SaveServiceData(); !saved.Ok()) return saved;
    }
    auto bytes = LoadPersistentDataFile(CredentialFile);
    if (!bytes.Ok()) return Engine::Error{"cannot read sign-in data: " + bytes.ErrorMessage()};
    ProtoLocalData proto;
    if (!proto.ParseFromString(*bytes)) return Engine::Error{"cannot decode sign-in data"};
    Cache() = PersistentData(proto);
    return {};
}

Engine::Result<ServicePersistentLocalData::PersistentData*> ServicePersistentLocalData::CachedData() {
    if (Cache()) return &*Cache();
    Engine::Status loaded = LoadData();
    if (!loaded.Ok()) return Engine::Error{loaded.ErrorMessage()};
    return &*Cache();
}

Engine::Status ServicePersistentLocalData::Update(const std::function<void(PersistentData&)>& change) {
    // A file that cannot be read fails this setter; the defaults are then in memory, and the
    // next setter writes them with its one change over the damaged file.
    auto data = CachedData();
    if (!data.Ok()) return Engine::Error{data.ErrorMessage()};
    change(**data);
    return SaveServiceData();
}

Engine::Status ServicePersistentLocalData::SetUserToken(std::string_view token) {
    return Update([&](PersistentData& d) { d.UserToken = std::string(token); });
}

Engine::Status ServicePersistentLocalData::SetUserName(std::string_view userName) {
    return Update([&](PersistentData& d) { d.UserName = std::string(userName); });
}

Engine::Status ServicePersistentLocalData::SetUserAuth(std::string_view auth) {
    return Update([&](PersistentData& d) { d.UserAuthCode = std::string(auth); });
}

Engine::Status ServicePersistentLocalData::SetUserAccountType(AccountType accountType) {
    return Update([&](PersistentData& d) { d.AccountType = accountType; });
}

Engine::Result<std::string> ServicePersistentLocalData::GetUserToken() {
    auto data = CachedData();
    if (!data.Ok()) return Engine::Error{data.ErrorMessage()};
    return (*data)->UserToken;
}

Engine::Result<std::string> ServicePersistentLocalData::GetUserName() {
    auto data = CachedData();
    if (!data.Ok()) return Engine::Error{data.ErrorMessage()};
    return (*data)->UserName;
}

Engine::Result<AccountType> ServicePersistentLocalData::GetAccountType() {
    auto data = CachedData();
    if (!data.Ok()) return Engine::Error{data.ErrorMessage()};
    return (*data)->AccountType;
}

Engine::Result<std::string> ServicePersistentLocalData::AuthToken() {
    auto data = CachedData();
    if (!data.Ok()) return Engine::Error{data.ErrorMessage()};
    return (*data)->UserAuthCode;
}

}  // namespace Service::LocalData
