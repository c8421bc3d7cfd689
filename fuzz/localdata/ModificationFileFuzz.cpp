// Any bytes as "ModificationFile.dat": the load fails and leaves the file as it was, or it gives a
// record that is saved and loads back unchanged.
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
    sandbox.WriteDataFile(PersistentLocalData::ModificationFile, input);
    PersistentLocalData::ClearData();
    if (!PersistentLocalData::LoadData().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(PersistentLocalData::ModificationFile) == input,
                             "a modification file that did not load was changed");
        return 0;
    }
    const std::string loaded = PersistentLocalData::Modification().ToProto().SerializeAsString();
    FuzzSandbox::Require(PersistentLocalData::SaveModificationData().Ok(), "a loaded modification cannot be saved");
    PersistentLocalData::ClearData();
    FuzzSandbox::Require(PersistentLocalData::LoadData().Ok(), "a saved modification does not load again");
    FuzzSandbox::Require(PersistentLocalData::Modification().ToProto().SerializeAsString() == loaded,
                         "a saved modification loads back changed");
    return 0;
}
