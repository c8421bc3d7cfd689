// Building a stage's course: which stage is played, its monument and welcome sign, gates, cones,
// road guides and skid-mark lines, and the finish gate's phases around the glide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/course/CourseTemplates.h"
#include "driving/core/GameLayers.h"
#include "driving/course/Cone.h"
#include "driving/course/MonumentManager.h"
#include "driving/course/TransparentWall.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "tests/driving/core/CourseScene.h"

#include <nlohmann/json.hpp>

namespace Zorvik::Testing {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using LocalData::PersistentLocalData;
using Stage::StageData;
using Stage::StageId;
using Stage::StageParameter;

// Builds the course from stage data and compares the objects in the scene with that same data, so
// most expected poses are worked out from StageData and not written down. TrackSelection asks a
// lone spawner which stage it would pick from the preferences. The CourseBuild tests load a whole
// scene and follow the finish gate through glide, lights and restart. Stage data is shared between
// tests and kept once read, so a test that registers its own stage text must clear it before
// loading. Positions are compared within a tolerance because they pass through rotations.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1; the
// absolute value accepts both.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

// One row of stored preferences and the stage they must lead to. An empty optional means that the
// key is never written, which is a different case from a stored 0.
struct TrackChoice {
    const char* name;
    bool useDefault;
    int mode;                           // "GameModeNow"
    std::optional<int> levelNow;        // "LevelNow"
    std::optional<int> competitionNow;  // "CompetitionLevelNow"
    int expected;
    bool warning;  // "Default Track" logged
};

class TrackSelection : public CourseScene, public ::testing::WithParamInterface<TrackChoice> {};

TEST_P(TrackSelection, PicksTheStageFromTheModeAndTheStoredIds) {
    const TrackChoice& c = GetParam();
    Engine::Preferences& prefs = runtime->Prefs();
    (void)prefs.SetInt(PersistentLocalData::GameModeSelector::GameModeNow, c.mode);
    // Written only when the row has a value, so that the spawner meets a key that is really
    // absent.
    if (c.levelNow) (void)prefs.SetInt(PersistentLocalData::LevelSelector::LevelNow, *c.levelNow);
    if (c.competitionNow)
        (void)prefs.SetInt(PersistentLocalData::GameModeSelector::CompetitionLevelNow, *c.competitionNow);
    // The spawner is made without loading a scene, as only its choice of stage is asked for.
    auto& spawner = Engine::GameObject::Create("Track").AddComponent<Core::TrackSpawner>();
    // 203 is stored in none of the rows, so getting it back proves that the default was used.
    spawner.defaultTrack = StageId::STG203;
    spawner.isUseDefault = c.useDefault;
    EXPECT_EQ(static_cast<int>(spawner.GetTrackNow()), c.expected);
    // Compares both ways: a warning that should not be there fails as well as a missing one.
    EXPECT_EQ(runtime.Logs().Contains("Default Track", Engine::LogLevel::Warning), c.warning);
}

// In mode 1 the chosen stage is never a fallback: with 302 stored but no competition track the
// result is 203. In mode 0 a stored 905 is ignored. A stored 0 and a missing key both end at 203,
// but only the missing key logs the warning.
INSTANTIATE_TEST_SUITE_P(
    Choices, TrackSelection,
    ::testing::Values(TrackChoice{"DefaultWhenAsked", true, 0, 302, std::nullopt, 203, true},
                      TrackChoice{"CompetitionTrackOverTheChosenStage", false, 1, 302, 905, 905, false},
                      TrackChoice{"CompetitionWithoutTrack", false, 1, 302, std::nullopt, 203, false},
                      TrackChoice{"ChosenStage", false, 0, 302, 905, 302, false},
                      TrackChoice{"ChosenZero", false, 0, 0, std::nullopt, 203, false},
                      TrackChoice{"NothingChosen", false, 0, std::nullopt, 905, 203, true}),
    [](const ::testing::TestParamInfo<TrackChoice>& info) { return std::string(info.param.name); });

class CourseBuild : public CourseScene {};

TEST_F(CourseBuild, Stage302GetsItsCityMonumentAndWelcomeSign) {
    Load(302);
    EXPECT_EQ(track().GetCurrentTrackName(), StageData::GetString(StageId::STG302, StageParameter::Name));
    auto* sign = rig.monumentManager->welcomeMonument.Get();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->GetSharedMaterial(), nullptr);
    EXPECT_EQ(sign->GetSharedMaterial()->Name(), "MAT_4");
    Engine::GameObject* monument = rig.monumentManager->Monument();
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->Name(), "prefab.monument_STG302");
    // The monument hangs under its manager, while the pose below is checked in world space.
    EXPECT_EQ(monument->Parent(), &rig.monumentManager->gameObject());
    ExpectNear(monument->transform().Position(), {-80, 0, 10});
    ExpectSameRotation(monument->transform().Rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(CourseBuild, StartAndFinishGatesStandOnTheStagePoses) {
    Load(101);
    const auto [startPosition, startRotation] =
        StageData::GetPositionRotation(StageId::STG101, StageParameter::StartPosition);
    // Compared exactly, since the spawner hands the stage's values on without calculating.
    EXPECT_EQ(track().StartTrack().first, startPosition);
    EXPECT_EQ(track().StartTrack().second, startRotation);
    const Quaternion q = Quaternion::Euler(startRotation);
    ASSERT_NE(track().StartPoint(), nullptr);
    // The offsets are turned by the start rotation, so the gate stands 3 m ahead of the start pose
    // and 3 m up in that pose's own directions.
    ExpectNear(track().StartPoint()->transform().Position(),
               startPosition + q * Vector3{0, 0, 3} + q * Vector3{0, 3, 0});
    // The half turn makes the start gate face back towards the start pose; the finish gate below
    // keeps the stage's rotation.
    ExpectSameRotation(track().StartPoint()->transform().Rotation(), q * Quaternion::Euler(0, 180, 0));

    const auto [finishPosition, finishRotation] =
        StageData::GetPositionRotation(StageId::STG101, StageParameter::FinishPosition);
    const Quaternion f = Quaternion::Euler(finishRotation);
    Engine::GameObject* gate = track().FinishPoint();
    ASSERT_NE(gate, nullptr);
    ExpectNear(gate->transform().Position(), finishPosition + f * Vector3{0, 0, 3.5f});
    ExpectSameRotation(gate->transform().Rotation(), f);
    ASSERT_NE(track().finishLine.Get(), nullptr);
    Engine::GameObject* guide = track().FinishRoadHelper();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Parent(), gate);
    // The guide must be the gate's first child, not just any child of it.
    EXPECT_EQ(&gate->transform().GetChild(0), &guide->transform());
    // Although it is a child of the gate, the guide lies on the finish position itself at height
    // 0, without the gate's 3.5 m offset.
    ExpectNear(guide->transform().Position(), {finishPosition.x, 0, finishPosition.z});
}

TEST_F(CourseBuild, TheFinishGateShowsDuringEachGlideOnly) {
    Load(101);
    // Both pointers are used again after the restart, which hides and shows the same objects
    // instead of building new ones.
    Engine::GameObject* gate = track().FinishPoint();
    Engine::GameObject* guide = track().FinishRoadHelper();
    Frames(50);
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_FALSE(guide->ActiveSelf());
    EndGlide();
    Step();
    EXPECT_FALSE(gate->ActiveSelf());
    // ActiveSelf() tells only the guide's own flag, which is on here while its hidden parent keeps
    // it out of view.
    EXPECT_TRUE(guide->ActiveSelf()) << "shows once the gate is shown again";

    // Longer than the 4 s of lights, so the restart comes after the opening is over.
    Seconds(5.0f);
    hub().ResetGame();
    // Checked without a frame in between: the reset itself has to show the gate again.
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_FALSE(guide->ActiveSelf());
    Frames(50);
    EXPECT_TRUE(gate->ActiveSelf());
    EndGlide();
    Step();
    EXPECT_FALSE(gate->ActiveSelf());
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(track().isStillOnConeDetection);
}

// A stage without cones is in its finish phase from the start: its gate stays open through the
// glide and through every restart's glide.
TEST_F(CourseBuild, AStageWithoutConesKeepsItsFinishGateOpen) {
    // The shipped stage 101 serves as the pattern, so everything but the cones stays valid stage
    // data.
    auto shipped = runtime->Resources().Load<Engine::TextAsset>(StageData::stagePath, "STG101");
    ASSERT_TRUE(shipped);
    nlohmann::json stage = nlohmann::json::parse(shipped->text);
    stage["ConesData"] = nlohmann::json::array();
    runtime->Resources().Register<Engine::TextAsset>(
        std::string(StageData::stagePath) + "/STG102",
        std::make_shared<Engine::TextAsset>(Engine::TextAsset{"STG102", stage.dump()}));
    // Has to stand between registering the text and loading, or data read earlier could hide the
    // new stage.
    StageData::ClearData();
    Load(102);
    ASSERT_EQ(cones().ConeCount(), 0u);
    Engine::GameObject* gate = track().FinishPoint();
    ASSERT_NE(gate, nullptr);
    // The first round checks the opening after loading, the second the one after ResetGame(),
    // which must not bring the cone phase back.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_FALSE(track().isStillOnConeDetection) << opening;
        EXPECT_TRUE(gate->ActiveSelf()) << opening;
        EndGlide();
        Step();
        EXPECT_TRUE(gate->ActiveSelf()) << "open after the glide, opening " << opening;
        EXPECT_TRUE(track().FinishRoadHelper()->ActiveSelf()) << opening;
        EXPECT_FALSE(track().isStillOnConeDetection) << opening;
        Seconds(5.0f);
        hub().ResetGame();
    }
}

TEST_F(CourseBuild, ConesStandOnTheirPlacementsWithTheGuideAtTheFirst) {
    Load(101);
    const std::vector<Stage::ConeData> data = StageData::GetConeData(StageId::STG101, StageParameter::ConesData);
    ASSERT_EQ(cones().ConeCount(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Core::IConeTransfrom* cone = cones().GetCone(i);
        ASSERT_NE(cone, nullptr);
        // The interface must return the placement unchanged, hence the exact comparison; the
        // transform further down gets a tolerance.
        EXPECT_EQ(cone->position(), data[i].position());
        EXPECT_EQ(cone->rotation(), data[i].rotation());
        EXPECT_EQ(cone->IsClockwise(), data[i].IsClockwise());
        // The interface gives no access to the scene object, so the cast to the component is
        // needed to check its transform and active flag.
        auto* object = dynamic_cast<const Core::Cone*>(cone);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->gameObject().ActiveSelf());
        ExpectNear(object->transform().Position(), data[i].position());
        ExpectNear(cone->startTransformRight(), Quaternion::Euler(data[i].rotation()) * Vector3::Right());
    }
    Engine::GameObject* guide = cones().spawnedRoadHelper.Get();
    ASSERT_NE(guide, nullptr);
    const Core::IConeTransfrom& first = *cones().GetCone(0);
    // The guide lies 3 m to the left of the first cone. Its height is then set to -0.5 whatever
    // the cone's own height is.
    Vector3 expected = first.position() - first.startTransformRight() * 3.0f;
    expected.y = -0.5f;
    ExpectNear(guide->transform().Position(), expected);
    // Only the cone's yaw counts, turned by a further 90 degrees; a cone with yaw 30 gives a guide
    // with yaw 120.
    ExpectSameRotation(guide->transform().Rotation(), Quaternion::Euler(0, first.rotation().y + 90, 0));
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_EQ(cones().Index(), 0);
}

TEST_F(CourseBuild, EachSkidMarkTextBecomesALineWithItsOwnOffsetMaterial) {
    Load(302);
    const auto marks = StageData::GetSkidMarkData(StageId::STG302);
    ASSERT_FALSE(marks.empty());
    // Stops the test on a different count, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(track().SkidLines().size(), marks.size());
    std::set<const Engine::Material*> materials;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        Engine::LineRenderer* line = track().SkidLines()[k].Get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Positions(), marks[k].second);
        ASSERT_NE(line->GetSharedMaterial(), nullptr);
        EXPECT_EQ(line->GetSharedMaterial()->mainTextureOffset, (Engine::Vector2{0.5f * static_cast<float>(k), 0.0f}));
        materials.insert(line->GetSharedMaterial().get());
    }
    // The set keeps each pointer once, so an equal size means that no two lines share a material.
    // With a shared one, setting one line's offset would shift the other's too.
    EXPECT_EQ(materials.size(), marks.size());
}

TEST_F(CourseBuild, AStageWithoutSkidMarksGetsNoLines) {
    (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::GameModeNow, 1);
    (void)runtime->Prefs().SetInt(PersistentLocalData::GameModeSelector::CompetitionLevelNow, 905);
    // The preferences have to be stored before this, because the stage is chosen while the course
    // is built.
    Load();
    EXPECT_TRUE(track().SkidLines().empty());
    auto* sign = rig.monumentManager->welcomeMonument.Get();
    EXPECT_EQ(sign->GetSharedMaterial()->Name(), "MAT_5") << "competition stage number: id modulo 10";
}

TEST_F(CourseBuild, WallsTurnSeeThroughAndBack) {
    Load(101);
    Engine::Transform* found = rig.arena->transform().Find("WallEast");
    ASSERT_NE(found, nullptr);
    Engine::GameObject& wall = found->gameObject();
    EXPECT_EQ(wall.Layer(), Core::GameLayers::Wall);
    auto* see = wall.GetComponent<Core::TransparentWall>();
    auto* renderer = wall.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(see, nullptr);
    ASSERT_NE(renderer, nullptr);
    // A copy taken before the switch, so that the colour after switching back can be compared with
    // it.
    const Engine::Color own = renderer->GetMaterial()->color;
    see->EnableTransparent();
    // Only the alpha drops to 0; red, green and blue must stay as they were.
    EXPECT_EQ(renderer->GetMaterial()->color, own.WithAlpha(0.0f));
    see->DisableTransparent();
    // Switching back has to restore the wall's own alpha, whatever it was, and not simply set it
    // to 1.
    EXPECT_EQ(renderer->GetMaterial()->color, own);
}

}  // namespace
}  // namespace Zorvik::Testing
