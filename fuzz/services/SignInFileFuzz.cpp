// Any bytes as "ServicePersistentData.dat": reading the sign-in data fails and leaves the file as
// it was, or it gives values that are saved and load back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "fuzz/support/FuzzSandbox.h"
#include "services/localdata/ServicePersistentLocalData.h"

using Service::LocalData::ServicePersistentLocalData;
using Zorvik::Fuzz::FuzzSandbox;

namespace {

// Collects the four sign-in values into one tuple, so a single == compares them all. The tuple
// owns copies, which therefore outlast a later ClearData.
std::tuple<std::string, std::string, int, std::string> Values() {
    auto token = ServicePersistentLocalData::GetUserToken();
    auto name = ServicePersistentLocalData::GetUserName();
    auto kind = ServicePersistentLocalData::GetAccountType();
    auto code = ServicePersistentLocalData::AuthToken();
    // Must come before the dereferences below, which need results that hold a value; Require
    // aborts otherwise.
    FuzzSandbox::Require(token.Ok() && name.Ok() && kind.Ok() && code.Ok(), "loaded sign-in data fails a getter");
    return {*token, *name, static_cast<int>(*kind), *code};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The sandbox has to exist before the first sign-in call, because creating it sets up the data
    // folder and the runtime.
    const FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto input = FuzzSandbox::AsText(data, size);
    sandbox.WriteDataFile(ServicePersistentLocalData::CredentialFile, input);
    // Keeps values of the previous input from answering the getters. The file itself must survive
    // this call, as the failure branch compares it with the input.
    ServicePersistentLocalData::ClearData();
    if (!ServicePersistentLocalData::GetUserToken().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(ServicePersistentLocalData::CredentialFile) == input,
                             "sign-in data that did not load was changed");
        return 0;
    }
    const auto loaded = Values();
    // Setting the token to the value it already has is enough to cause a save; the comparison at
    // the end still covers all four values.
    FuzzSandbox::Require(ServicePersistentLocalData::SetUserToken(std::get<0>(loaded)).Ok(),
                         "loaded sign-in data cannot be saved");
    ServicePersistentLocalData::ClearData();
    FuzzSandbox::Require(ServicePersistentLocalData::GetUserToken().Ok(), "saved sign-in data does not load again");
    FuzzSandbox::Require(Values() == loaded, "saved sign-in data loads back changed");
    return 0;
}
