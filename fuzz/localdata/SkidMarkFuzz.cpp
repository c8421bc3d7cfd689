// Any texts as the skid marks of one stage (the input split at zero bytes into up to four texts):
// the point lists come keyed "0", "1", ... in load order, one point per array element.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ResourceRegistry.h"
#include "fuzz/support/FuzzSandbox.h"
#include "localdata/stage/StageData.h"

using Zorvik::Fuzz::FuzzSandbox;
using namespace Zorvik::Stage;

namespace {

constexpr std::size_t kTexts = 4;  // skid-mark texts registered for the stage

std::vector<std::string> Split(std::string_view input) {
    std::vector<std::string> texts;
    while (texts.size() + 1 < kTexts) {
        const auto zero = input.find('\0');
        if (zero == std::string_view::npos) break;
        texts.emplace_back(input.substr(0, zero));
        input.remove_prefix(zero + 1);
    }
    texts.emplace_back(input);
    texts.resize(kTexts);  // the rest empty: not JSON, so no points
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSandbox& sandbox = FuzzSandbox::Instance();
    const auto texts = Split(FuzzSandbox::AsText(data, size));
    for (std::size_t i = 0; i < kTexts; ++i) {
        const std::string name = "STG101_mark" + std::to_string(i);
        sandbox.Runtime().Resources().Register<Engine::TextAsset>(
            std::string(StageData::skidmarkPath) + "/" + name,
            std::make_shared<Engine::TextAsset>(Engine::TextAsset{name, texts[i]}));
    }
    StageData::ClearData();

    const auto marks = StageData::GetStageSkidMark(StageId::STG101);
    const auto lists = StageData::GetSkidMarkData(StageId::STG101);
    FuzzSandbox::Require(marks.size() == kTexts && lists.size() == kTexts, "a skid-mark text went missing");
    for (std::size_t i = 0; i < kTexts; ++i) {
        FuzzSandbox::Require(lists[i].first == std::to_string(i), "skid marks are keyed out of order");
        const auto& positions = marks[i].get().is_object() && marks[i].get().contains("position")
                                    ? marks[i].get()["position"]
                                    : nlohmann::ordered_json();
        const std::size_t expected = positions.is_array() ? positions.size() : 0;
        FuzzSandbox::Require(lists[i].second.size() == expected, "skid-mark points do not follow the array");
    }
    FuzzSandbox::Require(StageData::GetSkidMarkData(StageId::STG102).empty(), "another stage's skid marks were taken");
    return 0;
}
