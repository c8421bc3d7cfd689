// A restart in the middle of a run puts every part of the course back to the start of a run.
#include <gtest/gtest.h>

#include "driving/course/Cone.h"
#include "tests/driving/core/RunScene.h"
#include "tests/driving/course/CoursePaths.h"

namespace Zorvik::Testing {
namespace {

using Engine::Vector3;

class Restart : public RunScene {};

TEST_F(Restart, PutsEveryPartBackToTheStart) {
    Load(101);
    OpenRun();
    // Progress on every part: cones passed, a cone knocked, drift points, a recorded path,
    // penalties, the time scale of a pause.
    for (std::size_t i = 0; i < 3; ++i) {
        const ConePass pass = PassOf(*cones().GetCone(i));
        car()->Place(pass.before, YawOf(pass.travel));
        Frames(2);
        car()->DriveThrough({pass.after}, 15.0f);
        Seconds(1.2f);
    }
    ASSERT_EQ(cones().Index(), 3);
    auto& knocked = *dynamic_cast<Core::Cone*>(cones().GetCone(5));
    const Vector3 forward = knocked.startTransformForward();
    car()->Place(knocked.position() - forward * 6.0f, YawOf(forward));
    car()->DriveThrough({knocked.position() + forward}, 10.0f);
    Seconds(2.0f);
    ASSERT_FALSE(knocked.gameObject().ActiveSelf()) << "the knocked cone is hidden";
    car()->drifting = true;
    Seconds(1.0f);
    car()->drifting = false;
    Seconds(0.6f);
    ASSERT_GT(drift().TotalDiftScore(), 0.0f);
    car()->drifting = true;
    Seconds(0.4f);
    ASSERT_GT(drift().DriftScore(), 0.0f);
    ASSERT_FALSE(spawner->writer->Record().position.empty());
    ASSERT_GT(run().FinalTime(), 5.0f);
    Engine::Time::SetTimeScale(0.0f);

    hub().ResetGame();

    // Run controller: clock at zero, stopped, time running, car frozen.
    EXPECT_EQ(run().TimeSystem(), 0.0f);
    EXPECT_EQ(run().FinalTime(), 0.0f);
    EXPECT_FALSE(run().IsTimeMoving());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(car()->IsMovable());
    // Start sequencer: the glide again.
    EXPECT_TRUE(Core::StartManager::IsCinematic);
    EXPECT_FALSE(Core::StartManager::IsGamePlaying);
    // Course builder: cone phase, gate in view for the glide.
    EXPECT_TRUE(track().isStillOnConeDetection);
    EXPECT_TRUE(track().FinishPoint()->ActiveSelf());
    // Cone manager: the first cone next, guide beside it.
    EXPECT_EQ(cones().Index(), 0);
    const Core::IConeTransfrom& first = *cones().GetCone(0);
    const Vector3 guide = cones().spawnedRoadHelper->transform().Position();
    EXPECT_NEAR(guide.x, (first.position() - first.startTransformRight() * 3.0f).x, 1e-3f);
    EXPECT_NEAR(guide.z, (first.position() - first.startTransformRight() * 3.0f).z, 1e-3f);
    EXPECT_TRUE(cones().spawnedRoadHelper->ActiveSelf());
    // Every cone back on its place.
    for (std::size_t i = 0; i < cones().ConeCount(); ++i) {
        auto& cone = *dynamic_cast<Core::Cone*>(cones().GetCone(i));
        EXPECT_TRUE(cone.gameObject().ActiveSelf()) << i;
        EXPECT_NEAR(Vector3::Distance(cone.transform().Position(), cone.position()), 0.0f, 1e-3f) << i;
        EXPECT_EQ(cone.GetComponent<Engine::Rigidbody>()->Mass(), cone.startMass) << i;
        EXPECT_FALSE(cone.IsKnockBack()) << i;
    }
    // Drift scorer and path record empty.
    EXPECT_EQ(drift().TotalDiftScore(), 0.0f);
    EXPECT_EQ(drift().DriftScore(), 0.0f);
    EXPECT_FALSE(drift().IsFinish());
    EXPECT_TRUE(spawner->writer->Record().position.empty());
    // The car on its start pose.
    const Vector3 at = car()->transform().Position();
    EXPECT_NEAR(at.x, car()->startPosition.x, 1e-3f);
    EXPECT_NEAR(at.z, car()->startPosition.z, 1e-3f);

    // And the run goes again from there.
    EndGlide();
    Step();
    EXPECT_FALSE(track().FinishPoint()->ActiveSelf());
    Seconds(4.1f);
    EXPECT_TRUE(run().IsTimeMoving());
    EXPECT_TRUE(car()->IsMovable());
}

}  // namespace
}  // namespace Zorvik::Testing
