/*
 * The stage definitions and skid marks in the assets folder are read through StageData and checked
 * for completeness and plausible values. The readers turn missing data into zeros and empty texts,
 * so the tests also search the captured log after their loops. Both tests walk
 * StageIdUtil::Values(), which brings a newly added stage under the same checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Paths.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "localdata/stage/StageParameterUtil.h"

namespace Zorvik::Stage {
namespace {

namespace fs = std::filesystem;

class ShippedStageTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the runtime is already up when the data is
    // cleared. Clearing discards definitions that an earlier test may have parsed from a different
    // assets folder.
    ShippedStageTest() { StageData::ClearData(); }
    ~ShippedStageTest() override { StageData::ClearData(); }
    Engine::Testing::TestRuntime runtime;
};

// Every shipped definition is read by the reader with every key present and usable values.
TEST_F(ShippedStageTest, EveryShippedDefinitionIsReadCompletely) {
    const fs::path folder = Engine::Paths::AssetsPath() / "data" / "Stage";
    // Iterating over a folder that doesn't exist would throw, so the test stops here with the path
    // in its message.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    }
    std::set<std::string> ids;
    for (StageId id : StageIdUtil::Values()) {
        if (id != StageId::NONE) ids.insert(StageIdUtil::AsString(id));
    }
    // Comparing whole sets fails in both directions: for a stage without a file and for a file
    // whose name is no stage.
    EXPECT_EQ(files, ids);

    for (StageId id : StageIdUtil::Values()) {
        if (id == StageId::NONE) continue;
        const std::string& name = StageIdUtil::AsString(id);
        SCOPED_TRACE(name);
        const auto& definition = StageData::GetStageData(id);
        // A failure here ends the whole test, so the stages after this one stay unchecked.
        ASSERT_TRUE(definition.is_object());
        // The loop relies on the parameters being numbered without gaps from 0 up to
        // FinishPosition; a parameter placed after that one would need a new upper bound.
        for (int p = 0; p <= static_cast<int>(StageParameter::FinishPosition); ++p) {
            EXPECT_TRUE(definition.contains(StageParameterUtil::AsString(static_cast<StageParameter>(p))))
                << StageParameterUtil::AsString(static_cast<StageParameter>(p));
        }
        // The Id inside the text must agree with the file name it was found under.
        EXPECT_EQ(StageData::GetEnum<StageId>(id, StageParameter::Id), id);
        EXPECT_FALSE(StageData::GetString(id, StageParameter::Name).empty());
        const int required =
            StageData::GetInt(id, StageParameter::Minute) * 60 + StageData::GetInt(id, StageParameter::Second);
        EXPECT_GT(required, 0);
        const auto cones = StageData::GetConeData(id, StageParameter::ConesData);
        // Equal counts show that the reader dropped no element of the array.
        EXPECT_EQ(cones.size(), definition["ConesData"].size());
        EXPECT_GE(cones.size(), 8u);
        EXPECT_LE(cones.size(), 30u);
        // Index 0 records a cone that is not clockwise and index 1 a clockwise one; a stage needs
        // at least one of each.
        bool bothSides[2] = {false, false};
        for (const ConeData& cone : cones) bothSides[cone.IsClockwise() ? 1 : 0] = true;
        EXPECT_TRUE(bothSides[0] && bothSides[1]);
        const auto start = StageData::GetPositionRotation(id, StageParameter::StartPosition);
        const auto finish = StageData::GetPositionRotation(id, StageParameter::FinishPosition);
        // Two positions that are missing or identical have a distance of 0 and fail here.
        EXPECT_GT(Engine::Vector3::Distance(start.first, finish.first), 1.0f);
    }
    // A key read as a default value would leave this message even where the value checks pass.
    EXPECT_FALSE(runtime.Logs().Contains("is not found")) << runtime.Logs().Text();
    EXPECT_FALSE(runtime.Logs().Contains("not valid JSON")) << runtime.Logs().Text();
}

// Skid marks for the quick stages go through the same reader.
TEST_F(ShippedStageTest, ShippedSkidMarksAreReadAsPointLists) {
    // NONE is not skipped here; a stage without skid marks has nothing to loop over and passes.
    for (StageId id : StageIdUtil::Values()) {
        for (const auto& [key, points] : StageData::GetSkidMarkData(id)) {
            // A line needs two points, and the key in the message tells which mark of the stage is
            // too short.
            EXPECT_GE(points.size(), 2u) << StageIdUtil::AsString(id) << " " << key;
        }
    }
    EXPECT_FALSE(runtime.Logs().Contains("not valid JSON")) << runtime.Logs().Text();
}

}  // namespace
}  // namespace Zorvik::Stage
