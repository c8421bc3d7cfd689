// Any bytes as "PlayerSettingsFile.dat": the load fails and leaves the file as it was, or it gives
// a record that is saved and loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSandbox.h"
#include "localdata/PersistentLocalData.h"

using Zorvik::Fuzz::FuzzSandbox;
using Zorvik::LocalData::PersistentLocalData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto input = FuzzSandbox::AsText(data, size);
    sandbox.WriteDataFile(PersistentLocalData::SettingsFile, input);
    PersistentLocalData::ClearData();
    if (!PersistentLocalData::LoadData().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(PersistentLocalData::SettingsFile) == input,
                             "a settings file that did not load was changed");
        return 0;
    }
    const std::string loaded = PersistentLocalData::Settings().ToProto().SerializeAsString();
    FuzzSandbox::Require(PersistentLocalData::SaveSettingsData().Ok(), "loaded settings cannot be saved");
    PersistentLocalData::ClearData();
    FuzzSandbox::Require(PersistentLocalData::LoadData().Ok(), "saved settings do not load again");
    FuzzSandbox::Require(PersistentLocalData::Settings().ToProto().SerializeAsString() == loaded,
                         "saved settings load back changed");
    return 0;
}
