// The path record: a ground point every fifth of a second once the glide is over, written as the
// stage's file just before the finish, in the shape the skid-mark reader takes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/ResourceRegistry.h"
#include "tests/driving/core/RunScene.h"

namespace Zorvik::Testing {
namespace {

using Core::SkidmarkWriter;
using LocalData::PersistentLocalData;

// Plays the competition stage with the test car and checks the path points twice, first in the
// writer's live record and then in the file under the data folder. Ending the glide lets points
// gather, track().Finish leads to the file and then to the run's own finish event, and a reset
// empties the record. SetUp() stores the mode and level before loading, because they decide which
// stage and so which file name is used. Frames last 1/16 s, a length that floats hold exactly, so
// counting frames gives exact numbers of points.
constexpr float kFrame = 0.0625f;  // four frames pass 0.2 s, the fifth records (s)

class PathRecord : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        // A competition track: the shipped skid marks belong to quick stages only.
        (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::GameModeNow, 1);
        (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::CompetitionLevelNow, 905);
        Load();
        // Looks for the file from inside the run's finish event, so a file written only after that
        // event would leave the flag false.
        run().Finish.Subscribe([this](Engine::TimeSpan, Engine::TimeSpan) {
            fileAtFinish = Engine::Files::Exists(File());
            run().DisableTimeMove();
        });
    }
    SkidmarkWriter& writer() { return *spawner->writer; }
    std::filesystem::path File() const { return runtime.DataFolder() / "STG905"; }
    // Refers to the writer's own list, which goes on changing; a test that needs the points later
    // takes a copy.
    const std::vector<Engine::Vector3>& Points() { return writer().Record().position; }

    bool fileAtFinish = false;
};

TEST_F(PathRecord, RecordsOnlyAfterTheGlideAPointEveryFifthFrame) {
    // 200 frames are 12.5 s, enough for 40 points if the glide counted.
    Frames(200, kFrame);
    EXPECT_TRUE(Points().empty()) << "no time gathers during the glide";
    EndGlide();
    Frames(4, kFrame);
    EXPECT_TRUE(Points().empty());
    Step(kFrame);
    ASSERT_EQ(Points().size(), 1u);
    const Engine::Vector3 start = car()->transform().Position();
    EXPECT_EQ(Points()[0], (Engine::Vector3{start.x, 0.1f, start.z})) << "recorded during the lights";
    // 45 frames at one point in five add 9 to the first one, which makes 10.
    Frames(45, kFrame);
    EXPECT_EQ(Points().size(), 10u);
    Engine::Time::SetTimeScale(0.0f);
    Frames(50, kFrame);
    EXPECT_EQ(Points().size(), 10u) << "frozen with the time scale";
}

TEST_F(PathRecord, WrittenBeforeTheFinishAndReadBackAsSkidMarks) {
    OpenRun();
    // The car only follows a route while it is movable, so the run has to be open before this.
    car()->DriveThrough({{30, 0, 20}, {60, 0, 60}}, 20.0f);
    Seconds(3.0f, kFrame);
    ASSERT_GT(Points().size(), 5u);
    const std::vector<Engine::Vector3> recorded = Points();
    // Raised directly, so the car need not pass the cones or reach the gate.
    track().Finish.Invoke();
    EXPECT_TRUE(fileAtFinish);

    const auto text = Engine::Files::Read(File());
    ASSERT_TRUE(text.Ok());
    const nlohmann::json file = nlohmann::json::parse(*text);
    ASSERT_TRUE(file.is_object());
    ASSERT_EQ(file.size(), 1u);
    ASSERT_TRUE(file["position"].is_array());
    ASSERT_EQ(file["position"].size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const nlohmann::json& p = file["position"][i];
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p["x"].get<float>(), recorded[i].x);
        // Read as a double on purpose: a float 0.1 widened on writing would come back as
        // 0.10000000149 and fail here.
        EXPECT_EQ(p["y"].get<double>(), 0.1);
        EXPECT_EQ(p["z"].get<float>(), recorded[i].z);
    }

    // The skid-mark reader takes the file as one of the stage's texts.
    runtime->Resources().Register<Engine::TextAsset>(
        "data/SkidMark/STG905_recorded",
        std::make_shared<Engine::TextAsset>(Engine::TextAsset{"STG905_recorded", *text}));
    // Drops the stage data read so far, so that the text registered above is taken in by the next
    // query.
    Stage::StageData::ClearData();
    const auto marks = Stage::StageData::GetSkidMarkData(Stage::StageId::STG905);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, "0");
    ASSERT_EQ(marks[0].second.size(), recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(marks[0].second[i].x, recorded[i].x);
        EXPECT_EQ(marks[0].second[i].y, 0.1f);
        EXPECT_EQ(marks[0].second[i].z, recorded[i].z);
    }
}

TEST_F(PathRecord, ASecondFinishReplacesTheFirstRunsPoints) {
    OpenRun();
    Seconds(2.0f, kFrame);
    track().Finish.Invoke();
    const auto first = Engine::Files::Read(File());
    ASSERT_TRUE(first.Ok());

    hub().ResetGame();
    EXPECT_TRUE(Points().empty());
    OpenRun();
    // The first run stood still on the start pose, so driving makes the second file's points
    // differ.
    car()->DriveThrough({{80, 0, -40}}, 15.0f);
    Seconds(1.0f, kFrame);
    const std::size_t count = Points().size();
    track().Finish.Invoke();
    const auto second = Engine::Files::Read(File());
    ASSERT_TRUE(second.Ok());
    EXPECT_NE(*second, *first);
    // An equal count shows that the file holds the second run alone, with nothing appended to the
    // first.
    EXPECT_EQ(nlohmann::json::parse(*second)["position"].size(), count);
}

TEST_F(PathRecord, ARunRestartedBeforeTheFinishWritesNothing) {
    OpenRun();
    Seconds(2.0f, kFrame);
    hub().ResetGame();
    OpenRun();
    Seconds(2.0f, kFrame);
    EXPECT_FALSE(Engine::Files::Exists(File()));
}

TEST_F(PathRecord, AFailedWriteLeavesTheFinishAlone) {
    // A directory with something in it takes the file's path, so a file can neither be opened
    // there nor moved over it.
    std::filesystem::create_directories(File() / "in-the-way");
    OpenRun();
    Seconds(1.0f, kFrame);
    int finishes = 0;
    run().Finish.Subscribe([&](Engine::TimeSpan, Engine::TimeSpan) { ++finishes; });
    track().Finish.Invoke();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(runtime.Logs().Contains("not written", Engine::LogLevel::Error));
    // The finish still reaches the history although the path was lost.
    EXPECT_NE(PersistentLocalData::HistoryCount(), 0);
}

}  // namespace
}  // namespace Zorvik::Testing
