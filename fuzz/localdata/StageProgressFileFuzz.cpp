// Any bytes as the stage progress file: the load fails and leaves the file as it was, or it gives
// a list (the defaults when the first entry is incomplete) that is saved and loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSandbox.h"
#include "localdata/JsonText.h"
#include "localdata/PersistentLocalData.h"

using Zorvik::Fuzz::FuzzSandbox;
using Zorvik::LocalData::PersistentLocalData;

namespace {

std::string CachedListText() {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const auto& entry : PersistentLocalData::CachedData().playerStageDatas) root.push_back(entry.ToJsonNode());
    return Zorvik::LocalData::JsonText::Compact(root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto input = FuzzSandbox::AsText(data, size);
    const std::string file = PersistentLocalData::StageFile();
    sandbox.WriteDataFile(file, input);
    PersistentLocalData::ClearData();
    if (!PersistentLocalData::LoadData().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(file) == input, "a stage file that did not load was changed");
        return 0;
    }
    const std::string loaded = CachedListText();
    FuzzSandbox::Require(PersistentLocalData::SavePlayerStageData().Ok(), "loaded stage progress cannot be saved");
    PersistentLocalData::ClearData();
    FuzzSandbox::Require(PersistentLocalData::LoadData().Ok(), "saved stage progress does not load again");
    FuzzSandbox::Require(CachedListText() == loaded, "saved stage progress loads back changed");
    return 0;
}
