// Any bytes as the history file of a signed-in player: the load fails and leaves the file as it
// was, or it gives a list that is saved and loads back unchanged (dates and times included).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSandbox.h"
#include "localdata/JsonText.h"
#include "localdata/PersistentLocalData.h"

using Zorvik::Fuzz::FuzzSandbox;
using Zorvik::LocalData::PersistentLocalData;

namespace {

constexpr const char* kProfile =
    R"({"FullName":"Rina","UserName":"rina","VerifiedEmail":"","Age":"25","Sex":"1"})";  // names the file
constexpr const char* kHistoryFile = "PlayerHistory_rina.json";

std::string CachedListText() {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const auto& entry : PersistentLocalData::CachedData().historyData) root.push_back(entry.ToJsonNode());
    return Zorvik::LocalData::JsonText::Compact(root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto input = FuzzSandbox::AsText(data, size);
    sandbox.WriteDataFile(PersistentLocalData::ProfileFile, kProfile);
    sandbox.WriteDataFile(kHistoryFile, input);
    PersistentLocalData::ClearData();
    if (!PersistentLocalData::LoadData().Ok()) {
        FuzzSandbox::Require(sandbox.ReadDataFile(kHistoryFile) == input,
                             "a history file that did not load was changed");
        return 0;
    }
    FuzzSandbox::Require(PersistentLocalData::HistoryFile() == kHistoryFile, "the profile names another history file");
    const std::string loaded = CachedListText();
    FuzzSandbox::Require(PersistentLocalData::SaveHistoryData().Ok(), "a loaded history cannot be saved");
    PersistentLocalData::ClearData();
    FuzzSandbox::Require(PersistentLocalData::LoadData().Ok(), "a saved history does not load again");
    FuzzSandbox::Require(CachedListText() == loaded, "a saved history loads back changed");
    return 0;
}
