// Passing the cones: only the next cone counts, crossed on its line to the left in the required
// direction; the last one passed opens the finish gate.
#include <gtest/gtest.h>

#include "driving/course/ArrowController.h"
#include "tests/driving/core/RunScene.h"
#include "tests/driving/course/CoursePaths.h"

namespace Zorvik::Testing {
namespace {

// Drives the test car over the cones' lines and reads the result from cones().Index(), the number
// of cones passed so far. LoadAndOpen() has to come first, since the car cannot move before the
// lights are over. Pass() takes the points before and after a cone's line from PassOf() and hands
// them to Drive(), which places the car, waits, drives and waits again. Tests that cross wrongly
// call Drive() with swapped or shifted points. The cones must be passed from 0 upwards, as the
// index moves only for the next one.
class ConeOrder : public RunScene {
protected:
    void LoadAndOpen() {
        Load(101);
        OpenRun();
        cones().Finish.Subscribe([this] { ++conePhaseEnds; });
    }
    // Dereferences without a check, so i must be below ConeCount().
    const Core::IConeTransfrom& Cone(std::size_t i) { return *cones().GetCone(i); }
    // Puts the car at from, lets the pass test see it there, then drives it to to.
    void Drive(Engine::Vector3 from, Engine::Vector3 to, float speed = 12.0f) {
        // Place() also drops any route left over and stops the body, so a former drive cannot pull
        // the car away.
        car()->Place(from, YawOf(to - from));
        Frames(3);
        car()->DriveThrough({to}, speed);
        // The limit of 500 steps keeps a car that never arrives from hanging the test; the index
        // checks that follow then show the missed pass.
        for (int i = 0; i < 500 && !car()->Arrived(); ++i) Step();
        Frames(3);
    }
    void Pass(std::size_t i) {
        const ConePass pass = PassOf(Cone(i));
        Drive(pass.before, pass.after);
    }

    int conePhaseEnds = 0;
};

// A counter-clockwise cone (0) and a clockwise one (1) of stage 101.
class ConeDirection : public ConeOrder, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ConeDirection, CountsOnlyInTheRequiredDirection) {
    LoadAndOpen();
    const std::size_t i = GetParam();
    // For i = 1 cone 0 has to be passed first, otherwise cone 1 would not be the one tested.
    for (std::size_t before = 0; before < i; ++before) Pass(before);
    ASSERT_EQ(cones().Index(), static_cast<int>(i));
    ASSERT_EQ(Cone(i).IsClockwise(), i == 1);

    const ConePass pass = PassOf(Cone(i));
    // The same two points swapped: the line is crossed on the correct side but in the opposite
    // direction.
    Drive(pass.after, pass.before);
    EXPECT_EQ(cones().Index(), static_cast<int>(i)) << "crossed against the cone's way";
    Drive(pass.before, pass.after);
    EXPECT_EQ(cones().Index(), static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Stage101, ConeDirection, ::testing::Values(std::size_t{0}, std::size_t{1}));

TEST_F(ConeOrder, TheWrongSideOfTheConeDoesNotCount) {
    LoadAndOpen();
    const ConePass wrong = WrongSideOf(Cone(0));
    Drive(wrong.before, wrong.after);
    EXPECT_EQ(cones().Index(), 0);
    // A correct pass afterwards still counts, so the wrong one left nothing behind.
    Pass(0);
    EXPECT_EQ(cones().Index(), 1);
}

TEST_F(ConeOrder, OnlyTheNextConeIsTested) {
    LoadAndOpen();
    Pass(1);
    EXPECT_EQ(cones().Index(), 0);
    // Gives 1 and not 2: the early crossing of cone 1 is not remembered.
    Pass(0);
    EXPECT_EQ(cones().Index(), 1);
    Pass(1);
    EXPECT_EQ(cones().Index(), 2);
}

TEST_F(ConeOrder, TheRoadGuideMovesToTheNextCone) {
    LoadAndOpen();
    Pass(0);
    const Core::IConeTransfrom& next = Cone(1);
    const Engine::Vector3 guide = cones().spawnedRoadHelper->transform().Position();
    // The guide stands 3 m to the cone's left, on the side where the car has to pass; its height
    // is fixed and checked apart.
    const Engine::Vector3 expected = next.position() - next.startTransformRight() * 3.0f;
    EXPECT_NEAR(guide.x, expected.x, 1e-3f);
    EXPECT_NEAR(guide.y, -0.5f, 1e-5f);
    EXPECT_NEAR(guide.z, expected.z, 1e-3f);
}

TEST_F(ConeOrder, TheLastConeOpensTheFinishGateOnce) {
    LoadAndOpen();
    ASSERT_FALSE(track().FinishPoint()->ActiveSelf());
    for (std::size_t i = 0; i < cones().ConeCount(); ++i) {
        Pass(i);
        ASSERT_EQ(cones().Index(), static_cast<int>(i) + 1);
        if (i + 1 < cones().ConeCount()) {
            EXPECT_FALSE(track().FinishPoint()->ActiveSelf()) << "after cone " << i;
        }
    }
    EXPECT_EQ(conePhaseEnds, 1);
    EXPECT_FALSE(cones().spawnedRoadHelper->ActiveSelf());
    EXPECT_TRUE(track().FinishPoint()->ActiveSelf());
    EXPECT_FALSE(track().isStillOnConeDetection);
    // Further frames after the last cone must not raise the end of the phase again.
    Frames(20);
    EXPECT_EQ(conePhaseEnds, 1);
}

// The guide arrow on the car points at the next cone's road guide, then at the finish gate.
TEST_F(ConeOrder, TheGuideArrowPointsTheWayAndRidesAlong) {
    LoadAndOpen();
    Engine::GameObject& arrow = Engine::GameObject::Create("Arrow", &car()->transform());
    arrow.transform().SetLocalPosition({0, 3, 0});
    arrow.AddComponent<Core::ArrowController>();
    // Both directions are flattened to the ground and normalized, so the result is the cosine of
    // the angle between them; 0.999 allows about 2.6 degrees.
    auto pointsAt = [&](const Engine::GameObject& target) {
        Engine::Vector3 to = target.transform().Position() - arrow.transform().Position();
        to.y = 0.0f;
        Engine::Vector3 left = -arrow.transform().Right();
        left.y = 0.0f;
        return Engine::Vector3::Dot(to.Normalized(), left.Normalized());
    };
    Frames(2);
    EXPECT_GT(pointsAt(*cones().spawnedRoadHelper), 0.999f) << "the arrow model points along its left";
    car()->DriveThrough({car()->transform().Position() + Engine::Vector3{10, 0, 5}}, 10.0f);
    // The way is about 11.2 m, which takes 1.12 s at 10 m/s, so the car has stopped by then.
    Seconds(1.5f);
    const Engine::Vector3 at = arrow.transform().Position();
    const Engine::Vector3 body = car()->transform().Position();
    EXPECT_NEAR(at.x, body.x, 1e-4f);
    EXPECT_NEAR(at.z, body.z, 1e-4f);
    EXPECT_NEAR(at.y, 3.0f, 1e-4f) << "a fixed height";
    for (std::size_t i = 0; i < cones().ConeCount(); ++i) Pass(i);
    Frames(2);
    EXPECT_GT(pointsAt(*track().FinishPoint()), 0.999f);
}

// A car that stands on the first cone's line when the test begins must leave it once first.
class ConeStart : public ConeOrder {
protected:
    // Sets carStart before the scene loads, because the spawner gets its copy while the scene
    // parts are added.
    void SetUp() override {
        ConeOrder::SetUp();
        Stage::StageData::ClearData();
        const auto placements = Stage::StageData::GetConeData(Stage::StageId::STG101, Stage::StageParameter::ConesData);
        const Stage::ConeData& first = placements.front();
        const Engine::Quaternion q = Engine::Quaternion::Euler(first.rotation());
        const Engine::Vector3 forward = q * Engine::Vector3::Forward();
        // A clockwise cone is passed along its forward axis, a counter-clockwise one against it.
        const Engine::Vector3 travel = first.IsClockwise() ? forward : -forward;
        Engine::Vector3 on = first.position() - q * Engine::Vector3::Right() * 3.0f;
        on.y = 0.0f;
        carStart = std::pair{on, YawOf(travel)};
    }
};

TEST_F(ConeStart, StandingOnTheLineAtTheStartDoesNotCount) {
    LoadAndOpen();
    const ConePass pass = PassOf(Cone(0));
    // Leaves towards the far side from the line itself, without ever having been on the near side.
    car()->DriveThrough({pass.after}, 10.0f);
    Seconds(1.5f);
    EXPECT_EQ(cones().Index(), 0);
    Drive(pass.before, pass.after);
    EXPECT_EQ(cones().Index(), 1);
}

}  // namespace
}  // namespace Zorvik::Testing
