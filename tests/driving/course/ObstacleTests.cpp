// What hitting the course costs: cones (5 s once a second, knocked 0.1 s later, hidden and put back
// once the spot is clear), walls and monuments (5 s once a second, only for the car).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "content/course/CourseTemplates.h"
#include "driving/course/Cone.h"
#include "driving/course/ConeDetector.h"
#include "driving/course/MonumentManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Paths.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collision.h"
#include "tests/driving/core/RunScene.h"
#include "tests/driving/course/CoursePaths.h"

namespace Zorvik::Testing {
namespace {

using Engine::Vector3;

// Counts the contacts an obstacle receives, to show that one happened.
class ContactProbe : public Engine::Behaviour {
public:
    void OnCollisionEnter(const Engine::Collision&) override { ++contacts; }
    int contacts = 0;
};

// Shared set-up for hits on the course. LoadAndOpen starts a run and records its penalties,
// RunIntoCone makes the first contact and stores its moment in hitAt, and StepUntil then moves the
// scene to a given number of seconds after that contact. RunIntoCone therefore has to come before
// Since or StepUntil.
class Obstacles : public RunScene {
protected:
    void LoadAndOpen() {
        Load(101);
        OpenRun();
        // Subscribed after OpenRun, so the list starts empty for the run and holds what is charged
        // from here on.
        Watch();
    }
    // Both lists grow in the same handler, so penaltyTimes[i] is the moment penalties[i] was
    // charged.
    void Watch() {
        run().PenaltyHit.Subscribe([this](float seconds) {
            penalties.push_back(seconds);
            penaltyTimes.push_back(Engine::Time::TimeSinceStart());
        });
    }
    // The cast result is dereferenced unchecked: a stage must be loaded and its first cone must be
    // a Core::Cone.
    Core::Cone& FirstCone() { return *dynamic_cast<Core::Cone*>(cones().GetCone(0)); }
    Engine::Rigidbody& ConeBody() { return *FirstCone().GetComponent<Engine::Rigidbody>(); }
    bool ConeShown() { return FirstCone().gameObject().ActiveSelf(); }
    // Drives the car into the first cone from 8 m in front of it, stopping on its spot.
    void RunIntoCone() {
        Core::Cone& cone = FirstCone();
        const Vector3 forward = cone.startTransformForward();
        // A negative value means no hit yet. The handler below writes it once, so further contacts
        // with the cone do not move the zero point of Since.
        hitAt = -1.0;
        cone.Hit.Subscribe([this] {
            if (hitAt < 0) hitAt = Engine::Time::TimeSinceStart();
        });
        // FreeHits calls this before a run is opened, so the flag cannot be left to OpenRun.
        car()->movable = true;
        car()->Place(cone.position() - forward * 8.0f, YawOf(forward));
        // The way is 8.5 m, about 0.85 s at 10 m/s. The target lies past the cone's centre so that
        // the car cannot stop short of it.
        car()->DriveThrough({cone.position() + forward * 0.5f}, 10.0f);
        // Ends with the frame of the first hit, so Since is close to zero on return. The car's
        // drive is not cancelled: it goes on towards its target in the steps that follow.
        for (int i = 0; i < 100 && hitAt < 0; ++i) Step();
        ASSERT_GE(hitAt, 0.0) << "the car never touched the cone";
    }
    double Since() const { return Engine::Time::TimeSinceStart() - hitAt; }
    // Steps whole frames, so it may end up to a frame late, and it does nothing if the moment has
    // passed. The 1e-9 keeps rounding in the summed time from costing an extra frame.
    void StepUntil(double secondsAfterHit) {
        while (Since() + 1e-9 < secondsAfterHit) Step();
    }
    // Height is not compared, just x and z, the rotation, the mass and the knocked state.
    void ExpectOnItsPlaceUpright() {
        Core::Cone& cone = FirstCone();
        EXPECT_TRUE(ConeShown());
        const Vector3 p = cone.transform().Position();
        EXPECT_NEAR(p.x, cone.position().x, 1e-3f);
        EXPECT_NEAR(p.z, cone.position().z, 1e-3f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // for a match; the absolute value accepts both.
        EXPECT_NEAR(
            std::abs(Engine::Quaternion::Dot(cone.transform().Rotation(), Engine::Quaternion::Euler(cone.rotation()))),
            1.0f, 1e-4f);
        EXPECT_EQ(ConeBody().Mass(), cone.startMass);
        EXPECT_FALSE(cone.IsKnockBack());
    }

    std::vector<float> penalties;
    std::vector<double> penaltyTimes;
    double hitAt = -1.0;  // scaled time of the first hit (s)
};

TEST_F(Obstacles, AConeHitCostsFiveSecondsOnceAndKnocksTheConeATenthLater) {
    LoadAndOpen();
    // The difference leaves out the running clock. With a clock of 2 s and a final time of 2 s it
    // is 0; at 3 s and 8 s it is 5, so the change is the charge alone, however long the drive
    // took.
    const float before = run().FinalTime() - run().TimeSystem();
    ASSERT_NE(FirstCone().hitSound.Get(), nullptr);
    EXPECT_FALSE(FirstCone().hitSound->IsPlaying());
    RunIntoCone();
    EXPECT_EQ(penalties, std::vector<float>{5.0f});
    EXPECT_FLOAT_EQ(run().FinalTime() - run().TimeSystem() - before, 5.0f);
    EXPECT_TRUE(FirstCone().hitSound->IsPlaying());
    // 0.08 and 0.14 lie on either side of the knock at 0.1 s, with room for StepUntil's overshoot
    // of up to a frame. The change of mass is what shows that the knock has happened.
    StepUntil(0.08);
    EXPECT_EQ(ConeBody().Mass(), FirstCone().startMass) << "not knocked yet";
    StepUntil(0.14);
    EXPECT_EQ(ConeBody().Mass(), FirstCone().knockUpMass);
    StepUntil(0.3);
    EXPECT_GT(ConeBody().Velocity().Magnitude(), 1.0f) << "the knock sent it off";
    StepUntil(0.95);
    EXPECT_EQ(penalties.size(), 1u) << "one charge within the cone's second";
}

TEST_F(Obstacles, ARestingConeSleepsAndTheCarStillHitsAndMovesIt) {
    LoadAndOpen();
    for (int i = 0; i < 300 && !ConeBody().IsSleeping(); ++i) Step();
    ASSERT_TRUE(ConeBody().IsSleeping()) << "a cone at rest should cost the step nothing";
    // Taken once the body sleeps, so the distance checked below comes from the hit and not from
    // the cone settling.
    const Vector3 restingAt = FirstCone().transform().Position();
    RunIntoCone();
    EXPECT_EQ(penalties, std::vector<float>{5.0f});
    StepUntil(0.3);
    EXPECT_FALSE(ConeBody().IsSleeping());
    EXPECT_GT(ConeBody().Velocity().Magnitude(), 1.0f);
    EXPECT_GT((FirstCone().transform().Position() - restingAt).Magnitude(), 0.1f) << "the cone flew off its spot";
}

TEST_F(Obstacles, AConeLyingOnTheRoadStillCostsButGetsNoNewKnock) {
    LoadAndOpen();
    Core::Cone& cone = FirstCone();
    // On its side, the head towards its forward axis.
    cone.transform().SetPositionAndRotation(cone.position() + Vector3{0, Content::CourseTemplates::coneBaseRadius, 0},
                                            Engine::Quaternion::Euler(90, cone.rotation().y, 0));
    // Lets the scene run with the cone on its side before its knocked state is read; the hit must
    // find it already lying.
    Frames(60);
    ASSERT_TRUE(cone.IsKnockBack()) << "its head lies on the road";
    RunIntoCone();
    EXPECT_EQ(penalties, std::vector<float>{5.0f});
    // A knocked cone would be gone by now: knock at 0.1 s, hidden a second later at about 1.1 s.
    StepUntil(2.0);
    EXPECT_TRUE(ConeShown()) << "no knock, so no hiding";
    EXPECT_FALSE(cone.HasPendingDetector());
}

TEST_F(Obstacles, AKnockedConeHidesAfterASecondAndComesBackWhenTheSpotIsClear) {
    LoadAndOpen();
    RunIntoCone();
    // The hide falls due at 0.1 + 1.0 = 1.1 s after the hit, so 1.05 and 1.15 bracket it.
    StepUntil(1.05);
    EXPECT_TRUE(ConeShown());
    StepUntil(1.15);
    EXPECT_FALSE(ConeShown());
    ASSERT_TRUE(FirstCone().HasPendingDetector());
    const Vector3 spot = FirstCone().PendingDetector()->transform().Position();
    EXPECT_NEAR(spot.x, FirstCone().position().x, 1e-3f);
    EXPECT_NEAR(spot.z, FirstCone().position().z, 1e-3f);

    // The car waits on the spot: the cone stays away.
    StepUntil(6.0);
    EXPECT_FALSE(ConeShown());
    EXPECT_TRUE(FirstCone().PendingDetector()->IsCarNearby());

    // At 6 s the detector's three-second wait, over at about 4.1 s, is long past. The car was the
    // last thing holding the cone back, so a few frames are enough for its return.
    car()->Place(FirstCone().position() + Vector3{0, 0, 30}, 0.0f);
    Frames(3);
    ExpectOnItsPlaceUpright();
    EXPECT_FALSE(FirstCone().HasPendingDetector());
    EXPECT_EQ(penalties.size(), 1u);
}

TEST_F(Obstacles, TheDetectorWaitsThreeSecondsBeforeItsFirstCheck) {
    LoadAndOpen();
    RunIntoCone();
    StepUntil(0.2);
    // The car leaves after the knock but before the cone hides, so the spot is clear for the whole
    // wait and the delay alone keeps the cone away. Hidden at 1.1 s plus 3 s gives 4.1 s, between
    // the checks at 4.05 and 4.2.
    car()->Place(FirstCone().position() + Vector3{0, 0, 30}, 0.0f);
    StepUntil(1.15);
    ASSERT_FALSE(ConeShown());
    StepUntil(4.05);
    EXPECT_FALSE(ConeShown());
    StepUntil(4.2);
    ExpectOnItsPlaceUpright();
}

TEST_F(Obstacles, ARestartCancelsAPendingKnock) {
    LoadAndOpen();
    RunIntoCone();
    // Guards the premise: from 0.1 s on the knock would have happened, and the restart would have
    // nothing pending to cancel.
    ASSERT_LT(Since(), 0.1);
    hub().ResetGame();
    // Checked before another frame runs, so the reset itself has to restore the cone.
    ExpectOnItsPlaceUpright();
    EXPECT_EQ(ConeBody().Velocity(), Vector3{});
    OpenRun();
    EXPECT_TRUE(ConeShown());
    ExpectOnItsPlaceUpright();
    EXPECT_FALSE(FirstCone().HasPendingDetector());
}

TEST_F(Obstacles, ARestartAfterTheKnockPutsTheConeBackAtRest) {
    LoadAndOpen();
    RunIntoCone();
    StepUntil(0.3);
    ASSERT_GT(ConeBody().Velocity().Magnitude(), 1.0f);
    hub().ResetGame();
    EXPECT_EQ(ConeBody().Velocity(), Vector3{});
    EXPECT_EQ(ConeBody().AngularVelocity(), Vector3{});
    // A hide step left from the old run would fall due about 0.8 s after this reset, 1.1 s after
    // the hit.
    Frames(100);
    ExpectOnItsPlaceUpright();
    EXPECT_FALSE(FirstCone().HasPendingDetector()) << "the hide step belonged to the run before";
}

TEST_F(Obstacles, ARestartWhileHiddenBringsTheConeBackAndItsDetectorStillResetsIt) {
    LoadAndOpen();
    RunIntoCone();
    StepUntil(1.2);
    ASSERT_FALSE(ConeShown());
    hub().ResetGame();  // the car goes back to the start, far from the spot
    ExpectOnItsPlaceUpright();
    ASSERT_TRUE(FirstCone().HasPendingDetector());
    // Held from here because the detector is expected to be gone at the end; the reference then
    // tests false.
    Engine::Ref<Core::ConeDetector> detector = FirstCone().PendingDetector();
    int resets = 0;
    detector->NoCarNearby.Subscribe([&] { ++resets; });
    // The restart does not touch hitAt, so this still counts from the hit. The detector's wait
    // ends at about 4.1 s, just before.
    StepUntil(4.3);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(detector);
    ExpectOnItsPlaceUpright();
}

class Walls : public Obstacles {
protected:
    // Taps the east wall from 2 m away and backs off again.
    void TapWall() {
        // Yaw 90 faces +x, towards the wall. The way is 2.45 m, about 0.2 s at 12 m/s, which lets
        // two taps fit within one second. Placing the car here also takes it off the wall after an
        // earlier tap, so the next one is a new contact.
        car()->Place({245.5f, 0, 0}, 90.0f);
        car()->DriveThrough({{247.95f, 0, 0}}, 12.0f);
        for (int i = 0; i < 50 && !car()->Arrived(); ++i) Step();
        Frames(2);
    }
};

TEST_F(Walls, AWallCostsFiveSecondsAtMostOnceASecond) {
    LoadAndOpen();
    auto& probe = rig.arena->transform().Find("WallEast")->gameObject().AddComponent<ContactProbe>();
    const double start = Engine::Time::TimeSinceStart();
    TapWall();
    ASSERT_EQ(probe.contacts, 1);
    EXPECT_EQ(penalties, std::vector<float>{5.0f});
    TapWall();
    ASSERT_EQ(probe.contacts, 2);
    // Guards the premise: had the two taps taken a second or more, a second charge would be
    // correct.
    ASSERT_LT(Engine::Time::TimeSinceStart() - start, 1.0);
    EXPECT_EQ(penalties.size(), 1u) << "within a second of the first";
    while (Engine::Time::TimeSinceStart() - penaltyTimes[0] < 1.05) Step();
    TapWall();
    EXPECT_EQ(probe.contacts, 3);
    EXPECT_EQ(penalties, (std::vector<float>{5.0f, 5.0f}));
}

TEST_F(Walls, AKnockedConeSlidingIntoAWallCostsNothing) {
    LoadAndOpen();
    auto& probe = rig.arena->transform().Find("WallEast")->gameObject().AddComponent<ContactProbe>();
    auto coneTemplate = runtime->Resources().Load<Engine::ObjectTemplate>(Content::CourseTemplates::Prefabs,
                                                                          Content::CourseTemplates::Cone);
    ASSERT_TRUE(coneTemplate);
    Engine::GameObject& made = Engine::Instantiate(*coneTemplate);
    auto* cone = made.GetComponent<Core::Cone>();
    // This cone is made apart from the course's own and set near the east wall, at a z away from
    // the car's taps.
    cone->EnableObj(Stage::ConeData({247.0f, 0, 20.0f}, {0, 0, 0}, false));
    Frames(5);
    // Knockback is called directly here, so the test sets the mass that a knocked cone has.
    made.GetComponent<Engine::Rigidbody>()->SetMass(cone->knockUpMass);
    cone->Knockback(Vector3::Right());
    Frames(50);
    // Without a contact, the empty penalty list would prove nothing.
    EXPECT_GE(probe.contacts, 1) << "the cone reached the wall";
    EXPECT_TRUE(penalties.empty());
}

TEST_F(Obstacles, TheMonumentCostsFiveSecondsOnlyForTheCar) {
    LoadAndOpen();
    Engine::GameObject* monument = rig.monumentManager->Monument();
    ASSERT_NE(monument, nullptr);
    auto& probe = monument->AddComponent<ContactProbe>();
    // Stage 101's landmark is 16 m deep along x once turned: its face is at x = -72.
    car()->Place({-62, 0, 10}, -90.0f);
    car()->DriveThrough({{-70.0f, 0, 10}}, 10.0f);
    Frames(80);
    EXPECT_GE(probe.contacts, 1);
    EXPECT_EQ(penalties, std::vector<float>{5.0f});

    Engine::GameObject& box = Engine::GameObject::Create("Crate");
    box.transform().SetPosition({-66, 0.5f, 20});
    box.AddComponent<Engine::BoxCollider>(Vector3{1, 1, 1});
    // Without gravity the crate keeps its height and slides straight along -x. From x = -66, with
    // a half width of 0.5 m, it has 5.5 m to the face, about 0.55 s at 10 m/s.
    box.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
    box.GetComponent<Engine::Rigidbody>()->SetVelocity({-10, 0, 0});
    Frames(80);
    EXPECT_GE(probe.contacts, 2);
    EXPECT_EQ(penalties.size(), 1u);
}

// Hits while the clock stands still cost nothing: before the start, with the clock stopped (a
// menu open, or paused), and after the finish.
enum class Phase { BeforeStart, ClockStopped, AfterFinish };

class FreeHits : public Obstacles, public ::testing::WithParamInterface<Phase> {};

TEST_P(FreeHits, CostNothing) {
    Load(101);
    // LoadAndOpen is not used because the BeforeStart case must stay in front of OpenRun.
    Watch();
    switch (GetParam()) {
        case Phase::BeforeStart:
            // Past the cones' first second: their landing on the road started their cooldown.
            Seconds(1.5f);
            break;
        case Phase::ClockStopped:
            OpenRun();
            run().DisableTimeMove();
            break;
        case Phase::AfterFinish:
            OpenRun();
            run().Finish.Subscribe([this](Engine::TimeSpan, Engine::TimeSpan) { run().DisableTimeMove(); });
            track().Finish.Invoke();
            break;
    }
    // Read after the phase is set up, so whatever the set-up did to the time is included. With the
    // clock standing still, exact equality at the end is a fair test.
    const float final = run().FinalTime();
    RunIntoCone();
    Frames(30);
    car()->Place({245.5f, 0, 0}, 90.0f);
    car()->DriveThrough({{247.95f, 0, 0}}, 12.0f);
    Frames(30);
    EXPECT_TRUE(penalties.empty());
    EXPECT_EQ(run().FinalTime(), final);
}

INSTANTIATE_TEST_SUITE_P(Phases, FreeHits,
                         ::testing::Values(Phase::BeforeStart, Phase::ClockStopped, Phase::AfterFinish));

// The developer keys (Z knocks every cone over, X shoves the car) do nothing on a player's
// keyboard; the switch file in the data folder turns them on.
class DeveloperKeys : public Obstacles, public ::testing::WithParamInterface<bool> {};

TEST_P(DeveloperKeys, KnockTheConesOnlyInDeveloperMode) {
    const bool developer = GetParam();
    if (developer) {
        // The temporary stream closes at the end of this statement, so the file exists before the
        // stage loads.
        std::ofstream(Engine::Paths::PersistentDataPath() / "ZORVIK_DEVELOPER") << "";
    }
    LoadAndOpen();
    Engine::Input::System().QueueKeyDown(Engine::KeyCode::Z);
    // One frame runs between key down and key up so that the press is seen.
    Step();
    Engine::Input::System().QueueKeyUp(Engine::KeyCode::Z);
    // Long enough for a knocked cone to hide, at about 1.1 s, and too short for a detector to
    // bring one back, at about 4.1 s.
    Seconds(1.5f);
    int hidden = 0;
    for (std::size_t i = 0; i < cones().ConeCount(); ++i) {
        if (!dynamic_cast<Core::Cone*>(cones().GetCone(i))->gameObject().ActiveSelf()) ++hidden;
    }
    if (developer) {
        EXPECT_EQ(hidden, static_cast<int>(cones().ConeCount()));
    } else {
        EXPECT_EQ(hidden, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DeveloperKeys, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Developer" : "Player";
});

}  // namespace
}  // namespace Zorvik::Testing
