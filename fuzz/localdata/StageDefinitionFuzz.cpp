// Any text as a stage definition: every reading the game makes of it (numbers, texts, the stage id,
// point lists, cones, poses) gives a value, never a crash, and the cones follow the array.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ResourceRegistry.h"
#include "fuzz/support/FuzzSandbox.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

using Zorvik::Fuzz::FuzzSandbox;
using namespace Zorvik::Stage;

// Each input replaces the text of a single fixed stage, and the parse kept from the input before
// is dropped so that the readers see the new text. Every parameter is then read as every kind,
// whether or not the kind suits it; most results are discarded, since returning at all is the
// test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSandbox& sandbox = FuzzSandbox::Instance();
    constexpr StageId kStage = StageId::STG101;
    const std::string text(FuzzSandbox::AsText(data, size));
    sandbox.Runtime().Resources().Register<Engine::TextAsset>(
        std::string(StageData::stagePath) + "/STG101",
        std::make_shared<Engine::TextAsset>(Engine::TextAsset{"STG101", text}));
    StageData::ClearData();

    const auto& definition = StageData::GetStageData(kStage);
    // Compares addresses, not contents: the second call must return the very object the first one
    // did.
    FuzzSandbox::Require(&StageData::GetStageData(kStage) == &definition, "a definition is parsed twice");
    // Walks the enumeration by number, so a parameter numbered above FinishPosition would not be
    // reached.
    for (int p = 0; p <= static_cast<int>(StageParameter::FinishPosition); ++p) {
        const auto parameter = static_cast<StageParameter>(p);
        (void)StageData::GetInt(kStage, parameter);
        (void)StageData::GetFloat(kStage, parameter);
        (void)StageData::GetBool(kStage, parameter);
        (void)StageData::GetString(kStage, parameter);
        (void)StageData::GetEnum<StageId>(kStage, parameter);
        (void)StageData::GetListVector3(kStage, parameter);
        (void)StageData::GetPositionRotation(kStage, parameter);
        const auto cones = StageData::GetConeData(kStage, parameter);
        const auto& member = StageData::Get(kStage, StageParameterUtil::AsString(parameter));
        // The array test matters because size() also counts object members and gives 1 for a plain
        // number: {"a":1,"b":2} has size 2 yet must give no cones, while [1,2,3] must give three.
        FuzzSandbox::Require(cones.size() == (member.is_array() ? member.size() : 0), "cones do not follow the array");
    }
    return 0;
}
