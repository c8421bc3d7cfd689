// A restart at any moment of a run of the real driving scene (the real car, its wheels, the
// physics) leaves the car, the clock, the score and the course as a fresh start leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/scenes/GameScenes.h"
#include "driving/car/CarController.h"
#include "driving/car/MyWheelCollider.h"
#include "driving/core/DriftScoreManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/Cone.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

using Engine::KeyCode;
using Engine::Vector3;
using Zorvik::Car::CarController;
using Zorvik::Core::GameManager;
using Zorvik::Core::StartManager;

constexpr float kFrame = 1.0f / 60.0f;

// What a fresh start decides: where the car is and what it does, the clock, the score, the course.
struct RunState {
    Vector3 position;
    float yaw = 0.0f;
    float bodySpeed = 0.0f;  // (m/s)
    float bodySpin = 0.0f;   // (rad/s)
    int gear = 0;
    bool shifting = false;
    int direction = 0;
    float speed = 0.0f;
    float engineRpm = 0.0f;
    bool movable = false;
    int wheelsDrifting = 0;
    float wheelTorque = 0.0f;  // sum of |motor| + |brake| (N·m)
    float wheelSteer = 0.0f;   // sum of |steer angle| (degrees)
    float timeSystem = 0.0f;
    float finalTime = 0.0f;
    bool clockRuns = false;
    float totalDrift = 0.0f;
    float runningDrift = 0.0f;
    int coneIndex = 0;
    int conesHidden = 0;
    bool gateShown = false;
    bool cinematic = false;
    bool playing = false;
};

// Values that come out of the physics get a small tolerance, while gears, flags, counts, clocks,
// scores and wheel inputs must match exactly. A trace of throttle, steering or time left over from
// the old run therefore fails, however small.
void ExpectSame(const RunState& fresh, const RunState& now) {
    EXPECT_NEAR(Vector3::Distance(fresh.position, now.position), 0.0f, 0.02f);
    EXPECT_NEAR(fresh.yaw, now.yaw, 0.5f);
    EXPECT_NEAR(now.bodySpeed, fresh.bodySpeed, 0.05f);
    EXPECT_NEAR(now.bodySpin, fresh.bodySpin, 0.05f);
    EXPECT_EQ(now.gear, fresh.gear);
    EXPECT_EQ(now.shifting, fresh.shifting);
    EXPECT_EQ(now.direction, fresh.direction);
    EXPECT_NEAR(now.speed, fresh.speed, 0.2f);
    EXPECT_NEAR(now.engineRpm, fresh.engineRpm, 1.0f);
    EXPECT_EQ(now.movable, fresh.movable);
    EXPECT_EQ(now.wheelsDrifting, fresh.wheelsDrifting);
    EXPECT_EQ(now.wheelTorque, fresh.wheelTorque);
    EXPECT_EQ(now.wheelSteer, fresh.wheelSteer);
    EXPECT_EQ(now.timeSystem, fresh.timeSystem);
    EXPECT_EQ(now.finalTime, fresh.finalTime);
    EXPECT_EQ(now.clockRuns, fresh.clockRuns);
    EXPECT_EQ(now.totalDrift, fresh.totalDrift);
    EXPECT_EQ(now.runningDrift, fresh.runningDrift);
    EXPECT_EQ(now.coneIndex, fresh.coneIndex);
    EXPECT_EQ(now.conesHidden, fresh.conesHidden);
    EXPECT_EQ(now.gateShown, fresh.gateShown);
    EXPECT_EQ(now.cinematic, fresh.cinematic);
    EXPECT_EQ(now.playing, fresh.playing);
}

// Ways to reach a moment of the run before the restart.
struct Phase {
    const char* name;
    // The class keyword here also declares RestartPhase in this namespace, which lets the struct
    // name the fixture before its definition below.
    std::function<bool(class RestartPhase&)> reach;  // false when the moment was never reached
};

// Loads the driving scene for STG101 and gives the phases their tools: accessors, a state
// snapshot, stepping and keys. The members are public because the phases are free functions and
// lambdas, not members.
class RestartPhase : public ::testing::TestWithParam<Phase> {
public:
    // The single step at the end is part of the contract: the test's first snapshot is taken
    // exactly one frame into the scene and is later compared with one frame after the reset.
    RestartPhase() {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        Zorvik::Content::GameScenes::Register(rt.Get());
        EXPECT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG101"));
        EXPECT_TRUE(rt->Scenes().LoadScene("Game"));
        rt.Step(kFrame);
    }
    // Local data is cleared at both ends, so neither an earlier test's records nor this run's
    // results reach another test.
    ~RestartPhase() override { Zorvik::LocalData::PersistentLocalData::ClearData(); }

    // The accessors look their object up on each call, so they hold no pointer across a reset.
    // They dereference without a check and are valid only once Game is loaded and the car exists.
    GameManager& run() { return *GameManager::Instance(); }
    CarController& car() { return *dynamic_cast<CarController*>(run().Car()); }
    const Zorvik::Core::ConeManager& cones() { return *run().trackSpawner->coneManager.Get(); }

    RunState State() {
        RunState s;
        CarController& c = car();
        s.position = c.transform().Position();
        s.yaw = c.transform().EulerAngles().y;
        const auto* body = c.GetComponent<Engine::Rigidbody>();
        s.bodySpeed = body->Velocity().Magnitude();
        s.bodySpin = body->AngularVelocity().Magnitude();
        s.gear = c.currentGear;
        s.shifting = c.changingGear;
        s.direction = c.direction;
        s.speed = c.Speed();
        s.engineRpm = c.engineRPM;
        s.movable = c.IsMovable();
        for (const auto& wheel : c.allWheelColliders) {
            if (wheel->isDrifting) ++s.wheelsDrifting;
            const Engine::WheelCollider* collider = wheel->wheelCollider();
            // Absolute values keep opposite signs from cancelling: torques of +5 and -5 on two
            // wheels count as 10, not 0.
            s.wheelTorque += std::fabs(collider->MotorTorque()) + std::fabs(collider->BrakeTorque());
            s.wheelSteer += std::fabs(collider->SteerAngle());
        }
        s.timeSystem = run().TimeSystem();
        s.finalTime = run().FinalTime();
        s.clockRuns = run().IsTimeMoving();
        const auto* drift = Zorvik::Core::DriftScoreManager::Instance();
        s.totalDrift = drift->TotalDiftScore();
        s.runningDrift = drift->DriftScore();
        s.coneIndex = cones().Index();
        for (std::size_t i = 0; i < cones().ConeCount(); ++i) {
            // Hidden cones are counted apart from the index, so a restart that rewinds the index
            // but leaves passed cones invisible is still caught.
            if (!dynamic_cast<Zorvik::Core::Cone*>(cones().GetCone(i))->gameObject().ActiveSelf()) ++s.conesHidden;
        }
        s.gateShown = run().trackSpawner->FinishPoint()->ActiveSelf();
        s.cinematic = StartManager::IsCinematic;
        s.playing = StartManager::IsGamePlaying;
        return s;
    }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step. 0.7 s is 42 frames, but float division may land
        // just under 42 and would then be cut to 41.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Step(kFrame);
    }
    // Steps until the condition holds, at most the given seconds.
    bool Until(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame; the
        // check after the loop covers the result of the last step.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            rt.Step(kFrame);
        }
        return done();
    }
    void Keys(std::initializer_list<KeyCode> keys, bool down) {
        // Keys queued as down are not released here. The phases leave them held, and the test
        // queues the releases after the reset.
        for (KeyCode key : keys) Engine::Input::System().QueueKey(key, down);
    }
    bool ToTheStart() {
        return Until([] { return StartManager::IsGamePlaying; }, 15.0f);
    }

    Engine::Testing::TestRuntime rt;
};

TEST_P(RestartPhase, LeavesTheRunAsAFreshStartDoes) {
    // Two reference snapshots are taken from the untouched scene, at one frame and one second
    // later. After the reset the same step counts are repeated, so changing a count on one side
    // compares different moments of the glide.
    const RunState fresh = State();
    Seconds(1.0f);
    const RunState freshLater = State();

    ASSERT_TRUE(GetParam().reach(*this)) << "the moment was never reached";
    // The reset is made while the phase's keys are still held, as a player would do it. The
    // releases go in before the next step so that the new run starts without input; they also
    // cover keys a phase never pressed.
    Zorvik::Core::ResetManager::Instance()->ResetGame();
    Keys({KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::LeftShift}, false);
    rt.Step(kFrame);
    {
        SCOPED_TRACE("the first frame after the restart");
        ExpectSame(fresh, State());
    }
    // Another second lets leftovers show that the first frame hides, such as a pending gear change
    // or a leftover velocity.
    Seconds(1.0f);
    {
        SCOPED_TRACE("one second into the new glide");
        ExpectSame(freshLater, State());
    }
    // The new run opens like the first one: nothing scored, first gear, a clean clock.
    ASSERT_TRUE(ToTheStart());
    Seconds(0.5f);
    EXPECT_EQ(car().currentGear, 0);
    EXPECT_EQ(Zorvik::Core::DriftScoreManager::Instance()->TotalDiftScore(), 0.0f);
    EXPECT_EQ(Zorvik::Core::DriftScoreManager::Instance()->DriftScore(), 0.0f);
    // With no penalty or drift bonus yet, the final time must equal the raw clock, so a correction
    // carried over from the old run shows up as a difference.
    EXPECT_NEAR(run().FinalTime(), run().TimeSystem(), 1e-4f);
    EXPECT_GT(run().TimeSystem(), 0.0f);
}

// Drives the keyboard way: full throttle, and with the right arrow and the handbrake for a drift.
bool Drifting(RestartPhase& t) {
    if (!t.ToTheStart()) return false;
    t.Keys({KeyCode::UpArrow}, true);
    // Two and a half seconds of throttle (150 frames) build speed before the steering and
    // handbrake are added; the up arrow stays held throughout.
    t.Seconds(2.5f);
    t.Keys({KeyCode::RightArrow, KeyCode::LeftShift}, true);
    return t.Until([&] { return t.car().GetDriftingStatus(); }, 6.0f);
}

bool Shifting(RestartPhase& t) {
    if (!t.ToTheStart()) return false;
    t.Keys({KeyCode::UpArrow}, true);
    // Both conditions together pick out the first gear change while the gear still reads 0, so the
    // restart has to cancel a shift that has begun but not finished.
    return t.Until([&] { return t.car().changingGear && t.car().currentGear == 0; }, 15.0f);
}

bool Airborne(RestartPhase& t) {
    if (!t.ToTheStart()) return false;
    t.Keys({KeyCode::UpArrow}, true);
    t.Seconds(2.0f);
    CarController& car = t.car();
    // The car is lifted 4 m from wherever it is. Falling that far takes about 0.9 s under Earth
    // gravity, so after two frames no wheel should touch, and one grounded wheel counts as not
    // reached.
    car.transform().SetPosition(car.transform().Position() + Vector3::Up() * 4.0f);
    t.rt.Step(kFrame);
    t.rt.Step(kFrame);
    for (const auto& wheel : car.allWheelColliders) {
        if (wheel->wheelCollider()->IsGrounded()) return false;
    }
    return true;
}

// Every cone passed: the car is put short of each pass line and sent across it.
bool AfterTheLastCone(RestartPhase& t) {
    if (!t.ToTheStart()) return false;
    const auto& cones = t.cones();
    for (std::size_t i = 0; i < cones.ConeCount(); ++i) {
        const Zorvik::Core::IConeTransfrom& cone = *cones.GetCone(i);
        const Vector3 forward = cone.startTransformForward();
        // The cone's direction decides which way its line is crossed; the start position, heading
        // and velocity all derive from this one vector and so agree.
        const Vector3 travel = cone.IsClockwise() ? forward : -forward;
        Vector3 on = cone.position() - cone.startTransformRight() * 3.0f;
        on.y = cone.position().y + 0.6f;
        CarController& car = t.car();
        // From 4 m short at 12 m/s the line is reached in about a third of a second, some 20
        // frames, well inside the 2 s limit.
        car.transform().SetPosition(on - travel * 4.0f);
        // Yaw is measured from +z towards +x, hence atan2(x, z), and 57.29578 turns radians into
        // degrees: travel along +x gives 90.
        car.transform().SetEulerAngles({0.0f, std::atan2(travel.x, travel.z) * 57.29578f, 0.0f});
        auto* body = car.GetComponent<Engine::Rigidbody>();
        const bool passed = t.Until(
            [&] {
                // The velocity is set again before each step, because the condition runs first, so
                // friction or a bump cannot slow or turn the car on its way.
                body->SetVelocity(travel * 12.0f);
                body->SetAngularVelocity(Vector3::Zero());
                // The index must move beyond this cone's own number: crossing cone 0 needs an
                // index of at least 1.
                return cones.Index() > static_cast<int>(i);
            },
            2.0f);
        if (!passed) return false;
    }
    // One more frame follows the last cone before the gate is checked, and the phase counts as
    // reached only if the gate is shown.
    t.rt.Step(kFrame);
    return t.run().trackSpawner->FinishPoint()->ActiveSelf();
}

INSTANTIATE_TEST_SUITE_P(Moments, RestartPhase,
                         ::testing::Values(Phase{"Glide",
                                                 [](RestartPhase& t) {
                                                     t.Seconds(0.7f);
                                                     return StartManager::IsCinematic;
                                                 }},
                                           Phase{"StartLights",
                                                 [](RestartPhase& t) {
                                                     const bool ended =
                                                         t.Until([] { return !StartManager::IsCinematic; }, 10.0f);
                                                     // After the glide ends, 1.5 s more lands among the
                                                     // start lights; the return value rejects the moment
                                                     // if play has already begun.
                                                     t.Seconds(1.5f);
                                                     return ended && !StartManager::IsGamePlaying;
                                                 }},
                                           Phase{"Drifting", Drifting}, Phase{"Shifting", Shifting},
                                           Phase{"Airborne", Airborne}, Phase{"AfterTheLastCone", AfterTheLastCone}),
                         [](const ::testing::TestParamInfo<Phase>& info) { return std::string(info.param.name); });

}  // namespace
