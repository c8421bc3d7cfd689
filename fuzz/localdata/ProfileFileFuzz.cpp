// Any bytes as "PlayerProfile.json": the load fails and leaves the file as it was, or it gives a
// record that is saved and loads back unchanged. The user name it holds also names the history
// file, so history files made along the way are cleared after each input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/support/FuzzSandbox.h"
#include "localdata/PersistentLocalData.h"

using Zorvik::Fuzz::FuzzSandbox;
using Zorvik::LocalData::PersistentLocalData;

namespace {

void RemoveHistoryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind("PlayerHistory_", 0) == 0) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto input = FuzzSandbox::AsText(data, size);
    sandbox.WriteDataFile(PersistentLocalData::ProfileFile, input);
    PersistentLocalData::ClearData();
    (void)PersistentLocalData::LoadData();  // the history of the name it holds may fail on its own
    if (!PersistentLocalData::LoadProfileData().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(PersistentLocalData::ProfileFile) == input,
                             "a profile file that did not load was changed");
        RemoveHistoryFiles(sandbox.DataFolder());
        return 0;
    }
    const std::string loaded = PersistentLocalData::CachedData().profileData.ToJson();
    FuzzSandbox::Require(PersistentLocalData::SaveProfileData().Ok(), "a loaded profile cannot be saved");
    PersistentLocalData::ClearData();
    (void)PersistentLocalData::LoadData();
    FuzzSandbox::Require(PersistentLocalData::LoadProfileData().Ok(), "a saved profile does not load again");
    FuzzSandbox::Require(PersistentLocalData::CachedData().profileData.ToJson() == loaded,
                         "a saved profile loads back changed");
    RemoveHistoryFiles(sandbox.DataFolder());
    return 0;
}
