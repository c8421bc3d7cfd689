// The car controller without ground contact: gear tables, input mapping, brake routing, clutch,
// reverse engagement, steering limits and the flip reset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CarScene.h"
#include "driving/car/CarModelComponent.h"

namespace Zorvik::Car {
namespace {

using Testing::CarWorld;
using Testing::kStep;

// ---- Gear table ----

struct GearTableCase {
    // The number of gears handed to BuildGears; the three lists below hold one entry per gear,
    // first gear at index 0.
    int totalGears;
    std::vector<float> ratios;
    std::vector<int> shiftSpeeds;  // targetSpeedForNextGear (km/h)
    std::vector<int> maxSpeeds;    // km/h
};

class GearTableTest : public ::testing::TestWithParam<GearTableCase> {};

TEST_P(GearTableTest, RatiosAndShiftSpeedsForTopSpeed145) {
    const GearTableCase& c = GetParam();
    const auto gears = CarController::BuildGears(c.totalGears, 145.0f, 0.75f);
    // Has to stop the test on a mismatch, because the loop indexes the expected lists by the size
    // of the built table.
    ASSERT_EQ(gears.size(), c.ratios.size());
    for (std::size_t i = 0; i < gears.size(); ++i) {
        EXPECT_FLOAT_EQ(gears[i].maxRatio, c.ratios[i]) << "gear " << i + 1;
        EXPECT_EQ(gears[i].targetSpeedForNextGear, c.shiftSpeeds[i]) << "gear " << i + 1;
        EXPECT_EQ(gears[i].maxSpeed, c.maxSpeeds[i]) << "gear " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneToEightGears, GearTableTest,
    ::testing::Values(
        GearTableCase{1, {1}, {108}, {145}}, GearTableCase{2, {2, 1}, {54, 108}, {72, 145}},
        GearTableCase{3, {2, 1.5f, 1}, {36, 72, 108}, {48, 96, 145}},
        GearTableCase{4, {2.86f, 1.62f, 1, 0.72f}, {27, 54, 81, 108}, {36, 72, 108, 145}},
        GearTableCase{5, {4.23f, 2.52f, 1.66f, 1.22f, 1}, {21, 43, 65, 87, 108}, {29, 58, 87, 116, 145}},
        GearTableCase{6, {4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f}, {18, 36, 54, 72, 90, 108}, {24, 48, 72, 96, 120, 145}},
        GearTableCase{7,
                      {4.5f, 2.5f, 1.66f, 1.23f, 1, 0.9f, 0.8f},
                      {15, 31, 46, 62, 77, 93, 108},
                      {20, 41, 62, 82, 103, 124, 145}},
        GearTableCase{8,
                      {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f},
                      {13, 27, 40, 54, 67, 81, 95, 108},
                      {18, 36, 54, 72, 90, 108, 126, 145}},
        // Counts without a preset keep their shift speeds but every ratio is 0.
        GearTableCase{9,
                      {0, 0, 0, 0, 0, 0, 0, 0, 0},
                      {12, 24, 36, 48, 60, 72, 84, 96, 108},
                      {16, 32, 48, 64, 80, 96, 112, 128, 145}}));

TEST(GearTable, NoGearsGiveAnEmptyTable) {
    // Neither zero nor a negative count is an error; both give a table without entries, so a
    // caller cannot assume that a first gear exists.
    EXPECT_TRUE(CarController::BuildGears(0, 145.0f, 0.75f).empty());
    EXPECT_TRUE(CarController::BuildGears(-2, 145.0f, 0.75f).empty());
}

// ---- A car that floats still: no ground, no gravity ----

class StillCarTest : public ::testing::Test {
protected:
    // The car hangs at height 5 with gravity off and touches nothing, so what is read from the
    // wheels comes from the controller and not from the road. The wheel pointers are collected
    // after the step, once the parts have started.
    void SetUp() override {
        car = &world.Car(CarId::QuenXR, {0, 5, 0});
        body = car->GetComponent<Engine::Rigidbody>();
        body->SetUseGravity(false);
        world.runtime.Step(kStep);  // every part has started
        wheels = {car->FrontLeftWheelCollider.Get(), car->FrontRightWheelCollider.Get(),
                  car->RearLeftWheelCollider.Get(), car->RearRightWheelCollider.Get()};
    }

    // Returns the engine's collider inside a wheel. The tests read torques and angles from it, so
    // they see what was actually applied and not what the controller meant to apply.
    Engine::WheelCollider& Collider(int wheel) { return *wheels[static_cast<std::size_t>(wheel)]->wheelCollider(); }

    // Declared first so that it is destroyed last; the pointers below refer into it.
    CarWorld world;
    CarController* car = nullptr;
    Engine::Rigidbody* body = nullptr;
    std::vector<MyWheelCollider*> wheels;  // front left, front right, rear left, rear right
};

// ---- Input mapping ----

enum class Gearbox { Automatic, SemiAutomatic, Manual };

struct InputCase {
    Gearbox gearbox;
    int direction;
    bool changingGear;
    // The raw stick or pedal axis: positive is forward, negative is back, and values beyond 1 can
    // arrive.
    float vertical;
    float throttle;
    float brake;
};

class InputMappingTest : public StillCarTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputMappingTest, VerticalBecomesThrottleAndBrake) {
    const InputCase& c = GetParam();
    // A semi-automatic gearbox has both flags set, so it counts as automatic too, and code that
    // asks for automaticGear alone also matches it.
    car->automaticGear = c.gearbox != Gearbox::Manual;
    car->semiAutomaticGear = c.gearbox == Gearbox::SemiAutomatic;
    car->direction = c.direction;
    car->changingGear = c.changingGear;
    // No step follows, so the mapping is checked as ReceiveInput leaves it, before an update can
    // change the inputs or finish the shift.
    car->ReceiveInput(0.0f, c.vertical, false, false);
    EXPECT_FLOAT_EQ(car->ThrottleInput(), c.throttle);
    EXPECT_FLOAT_EQ(car->BrakeInput(), c.brake);
}

// With the automatic gearbox the axis is split by sign. In forward gear the positive part is
// throttle and the negative part brake, so -0.7 gives 0 and 0.7; in reverse and in neutral the
// roles swap. The other two gearboxes do not swap them in reverse: the throttle keeps the signed
// axis and the brake takes its negative part, so -0.4 gives a throttle of -0.4 and a brake of 0.4.
// During a shift the throttle is 0 whatever the gearbox.
INSTANTIATE_TEST_SUITE_P(
    ByGearboxDirectionAndVertical, InputMappingTest,
    ::testing::Values(InputCase{Gearbox::Automatic, 1, false, 0.6f, 0.6f, 0.0f},
                      InputCase{Gearbox::Automatic, 1, false, -0.7f, 0.0f, 0.7f},
                      InputCase{Gearbox::Automatic, 1, false, 1.5f, 1.0f, 0.0f},
                      InputCase{Gearbox::Automatic, -1, false, -0.7f, 0.7f, 0.0f},  // in reverse pulling back drives
                      InputCase{Gearbox::Automatic, -1, false, 0.5f, 0.0f, 0.5f},   // and pushing forward brakes
                      InputCase{Gearbox::Automatic, 0, false, 0.5f, 0.0f, 0.5f},
                      InputCase{Gearbox::Automatic, 1, true, 0.8f, 0.0f, 0.0f},   // no throttle during a shift
                      InputCase{Gearbox::Automatic, 1, true, -0.5f, 0.0f, 0.5f},  // but the brake acts
                      InputCase{Gearbox::SemiAutomatic, -1, false, 0.6f, 0.6f, 0.0f},
                      InputCase{Gearbox::SemiAutomatic, -1, false, -0.4f, -0.4f, 0.4f},
                      InputCase{Gearbox::Manual, 1, false, -0.7f, -0.7f, 0.7f},
                      InputCase{Gearbox::Manual, -1, false, 0.6f, 0.6f, 0.0f},
                      InputCase{Gearbox::Manual, 1, true, 0.8f, 0.0f, 0.0f}));

TEST_F(StillCarTest, ButtonsAndSteeringReachTheCarClamped) {
    // Otherwise the drift angle would be added to the steering and the clamped values below would
    // depend on it.
    car->useCounterSteering = false;
    car->ReceiveInput(0.3f, 0.0f, true, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 0.3f);
    EXPECT_FLOAT_EQ(car->HandbrakeInput(), 1.0f);  // the scheme's brake button
    EXPECT_FLOAT_EQ(car->HandBrakePlusInput(), 0.0f);
    car->ReceiveInput(0.0f, 0.0f, false, true);
    EXPECT_FLOAT_EQ(car->HandbrakeInput(), 0.0f);
    EXPECT_FLOAT_EQ(car->HandBrakePlusInput(), 1.0f);  // the scheme's handbrake button

    // A tilt scheme at its stored sensitivity of 70 sends 70 times the tilt.
    car->ReceiveInput(70.0f * 0.8f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 1.0f);
    car->ReceiveInput(-70.0f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), -1.0f);
    // Comparisons with NaN are false, so an ordinary clamp can let it through; the expected result
    // is straight ahead.
    car->ReceiveInput(std::numeric_limits<float>::quiet_NaN(), 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 0.0f);

    // An input of 70 has to reach the wheels as 1, so the angles are those of full lock to the
    // right.
    car->ReceiveInput(70.0f, 0.0f, false, false);
    world.runtime.Step(kStep);
    EXPECT_NEAR(Collider(0).SteerAngle(), 36.84f, 0.01f);
    EXPECT_NEAR(Collider(1).SteerAngle(), 46.12f, 0.01f);
}

TEST_F(StillCarTest, CounterSteeringAddsTheDriftAngleWithinFullLock) {
    // The drift angle, times the counter steering factor, is added to the input before the clamp:
    // 0.5 + 0.3 = 0.8, 0.9 + 0.3 = 1.2 cut to 1, and with factor 2, -0.5 + 0.6 = 0.1.
    car->driftAngle = 0.3f;
    car->ReceiveInput(0.5f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 0.8f);
    car->ReceiveInput(0.9f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 1.0f);
    car->counterSteeringFactor = 2.0f;
    car->ReceiveInput(-0.5f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(car->SteerInput(), 0.1f);
}

TEST_F(StillCarTest, AFrozenCarDropsItsInputsButKeepsTheClutch) {
    car->SetClutchInput(0.4f);
    // Input arrives both before and after the freeze: what was already held must be cleared, and
    // what comes in while frozen must be ignored.
    car->ReceiveInput(0.5f, 1.0f, true, true);
    car->SetMovable(false);
    car->ReceiveInput(0.5f, 1.0f, true, true);
    EXPECT_EQ(car->ThrottleInput(), 0.0f);
    EXPECT_EQ(car->BrakeInput(), 0.0f);
    EXPECT_EQ(car->SteerInput(), 0.0f);
    EXPECT_EQ(car->HandbrakeInput(), 0.0f);
    EXPECT_EQ(car->HandBrakePlusInput(), 0.0f);
    EXPECT_FLOAT_EQ(car->ClutchInput(), 0.4f);
}

TEST_F(StillCarTest, CoastingNeedsSpeedAndNoInputAtAll) {
    car->speed = 0.0f;
    car->ReceiveInput(0.0f, 0.0f, false, false);
    EXPECT_EQ(car->slowDownInput, 0.0f);
    world.runtime.Step(kStep);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Collider(i).BrakeTorque(), 0.0f) << "wheel " << i;

    // Any speed above zero is enough, even 0.01. It is written by hand directly before
    // ReceiveInput, with no step in between that could replace it.
    car->speed = 0.01f;
    car->ReceiveInput(0.0f, 0.0f, false, false);
    EXPECT_EQ(car->slowDownInput, 1.0f);
    car->ReceiveInput(0.0f, 0.0f, true, false);
    EXPECT_EQ(car->slowDownInput, 0.0f);
    // Steering and throttle are given together here; the brake button alone already ended coasting
    // above.
    car->ReceiveInput(0.2f, 0.1f, false, false);
    EXPECT_EQ(car->slowDownInput, 0.0f);
}

// ---- Brake routing ----

struct BrakeCase {
    // The four inputs are listed in the order in which they win, strongest claim first.
    float handBrakePlus;
    float handbrake;
    float brake;
    float slowDown;
    float rearTorque;  // each rear wheel (N·m); the front wheels never brake
};

class BrakeRoutingTest : public StillCarTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(BrakeRoutingTest, FirstMatchWins) {
    const BrakeCase& c = GetParam();
    // The setters write the inputs directly, so combinations can be tested that the mapping in
    // ReceiveInput would not produce. The torque reaches the colliders during the step.
    car->SetHandBrakePlusInput(c.handBrakePlus);
    car->SetHandbrakeInput(c.handbrake);
    car->SetBrakeInput(c.brake);
    car->slowDownInput = c.slowDown;
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(Collider(2).BrakeTorque(), c.rearTorque);
    EXPECT_FLOAT_EQ(Collider(3).BrakeTorque(), c.rearTorque);
    EXPECT_EQ(Collider(0).BrakeTorque(), 0.0f);
    EXPECT_EQ(Collider(1).BrakeTorque(), 0.0f);
}

// One source decides the torque and nothing is summed. With all four at 1 the result is the first
// one's 100000. With the first at 0 it is the handbrake's 10000, although the foot brake alone
// would give 20000. The foot brake scales with its input, so 0.5 gives 10000, while coasting gives
// 5000.
INSTANTIATE_TEST_SUITE_P(DefaultWheelRoles, BrakeRoutingTest,
                         ::testing::Values(BrakeCase{1, 0, 0, 0, 100000}, BrakeCase{0, 1, 0, 0, 10000},
                                           BrakeCase{0, 0, 1, 0, 20000}, BrakeCase{0, 0, 0.5f, 0, 10000},
                                           BrakeCase{0, 0, 0, 1, 5000}, BrakeCase{1, 1, 1, 1, 100000},
                                           BrakeCase{0, 1, 1, 1, 10000}, BrakeCase{0, 0, 0.5f, 1, 10000},
                                           BrakeCase{0, 0, 0.04f, 0, 0},      // below 0.05 the foot brake is ignored
                                           BrakeCase{0, 0, 0.04f, 1, 5000},   // and coasting takes over
                                           BrakeCase{0.5f, 0.5f, 0, 0, 0}));  // the handbrakes count only above 0.5

TEST_F(StillCarTest, AWheelWithoutTheMatchingFlagKeepsItsBrakeTorque) {
    // Takes the rear left wheel out of the handbrake branch but leaves it in the foot brake
    // branch, which is why it still reaches 20000 first.
    wheels[2]->canHandbrake = false;
    car->SetBrakeInput(1.0f);
    world.runtime.Step(kStep);
    ASSERT_FLOAT_EQ(Collider(2).BrakeTorque(), 20000.0f);
    car->SetBrakeInput(0.0f);
    car->SetHandBrakePlusInput(1.0f);
    world.runtime.Step(kStep);
    // The handbrake branch skips this wheel without writing to it, so the torque of the previous
    // step stays on although the foot brake has been released.
    EXPECT_FLOAT_EQ(Collider(2).BrakeTorque(), 20000.0f);
    EXPECT_FLOAT_EQ(Collider(3).BrakeTorque(), 100000.0f);
}

TEST_F(StillCarTest, TorquesOfOneOrLessAreAppliedAsZero) {
    struct Case {
        float torque;
        float applied;
    };
    // The threshold looks at the size and not at the sign: -1 becomes 0 while -250 passes. 1.0
    // itself still counts as too small and 1.01 is the first value here that gets through.
    for (const Case c :
         {Case{1.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{0.5f, 0.0f}, Case{1.01f, 1.01f}, Case{-250.0f, -250.0f}}) {
        wheels[0]->ApplyMotorTorque(c.torque);
        wheels[2]->ApplyBrakeTorque(c.torque);
        EXPECT_FLOAT_EQ(Collider(0).MotorTorque(), c.applied) << c.torque;
        // A motor torque keeps its sign, since it can drive backwards, but a brake torque is
        // applied as a size, so -250 brakes with 250.
        EXPECT_FLOAT_EQ(Collider(2).BrakeTorque(), std::fabs(c.applied)) << c.torque;
    }
    // Through the controller: a base brake torque of 0.1 gives 1 N·m with the foot brake.
    car->brakeTorque = 0.1f;
    car->SetBrakeInput(1.0f);
    world.runtime.Step(kStep);
    EXPECT_EQ(Collider(2).BrakeTorque(), 0.0f);
}

TEST_F(StillCarTest, NoDriveAboveTopSpeedOrWithTheEngineOff) {
    car->speed = 100.0f;
    wheels[0]->ApplyMotorTorque(300.0f);
    EXPECT_FLOAT_EQ(Collider(0).MotorTorque(), 300.0f);
    car->speed = 145.5f;
    // The refused call writes 0 over the 300 from before; it does not leave the old torque on the
    // wheel.
    wheels[0]->ApplyMotorTorque(300.0f);
    EXPECT_EQ(Collider(0).MotorTorque(), 0.0f);
    // Back below the top speed, so that the stopped engine is the one reason left for refusing the
    // torque.
    car->speed = 100.0f;
    car->engineRunning = false;
    wheels[0]->ApplyMotorTorque(300.0f);
    EXPECT_EQ(Collider(0).MotorTorque(), 0.0f);
}

// ---- Steering ----

TEST_F(StillCarTest, FullLockTurnsTheInnerWheelFurther) {
    struct Case {
        float input;
        float left;
        float right;
    };
    // A positive input turns right, which makes the right wheel the inner one with the larger
    // angle; for a left turn the two angles change places and sign. The angles grow evenly with
    // the input, so 0.5 gives half of 36.84 and 46.12.
    for (const Case c : {Case{1.0f, 36.84f, 46.12f}, Case{-1.0f, -46.12f, -36.84f}, Case{0.5f, 18.42f, 23.06f},
                         Case{0.0f, 0.0f, 0.0f}}) {
        wheels[0]->ApplySteering(c.input, 40.0f);
        wheels[1]->ApplySteering(c.input, 40.0f);
        EXPECT_NEAR(Collider(0).SteerAngle(), c.left, 0.01f) << c.input;
        EXPECT_NEAR(Collider(1).SteerAngle(), c.right, 0.01f) << c.input;
    }
    // The controller's limit at standstill is its configured 40 degrees; the rear wheels stay straight.
    car->SetSteerInput(-1.0f);
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(car->maximumSteerAngle, 40.0f);
    EXPECT_NEAR(Collider(0).SteerAngle(), -46.12f, 0.01f);
    EXPECT_NEAR(Collider(1).SteerAngle(), -36.84f, 0.01f);
    EXPECT_EQ(Collider(2).SteerAngle(), 0.0f);
    EXPECT_EQ(Collider(3).SteerAngle(), 0.0f);
}

TEST_F(StillCarTest, OnlyTheHandbrakeButtonTakesRearGrip) {
    const auto sideways = [&](int wheel) {
        return wheels[static_cast<std::size_t>(wheel)]->sidewaysFrictionCurve.stiffness;
    };
    // Gives the grip with no button pressed, to compare with: 1.5 at the front and 1.8 at the
    // rear.
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(sideways(0), 1.5f);
    EXPECT_FLOAT_EQ(sideways(2), 1.8f);
    // The third argument is the brake button and the fourth the handbrake button; they are easy to
    // swap, and the brake button must leave the grip alone.
    car->ReceiveInput(0.0f, 0.0f, true, false);
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(sideways(2), 1.8f);
    car->ReceiveInput(0.0f, 0.0f, false, true);
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(sideways(0), 1.5f);
    // The rear wheels drop to 1.8 * 0.7 = 1.26 sideways, while the front wheels and the forward
    // grip stay at 1.5.
    EXPECT_FLOAT_EQ(sideways(2), 1.8f * 0.7f);
    EXPECT_FLOAT_EQ(sideways(3), 1.8f * 0.7f);
    EXPECT_FLOAT_EQ(wheels[2]->forwardFrictionCurve.stiffness, 1.5f);
    EXPECT_FLOAT_EQ(Collider(2).WheelDampingRate(), 0.1f);
}

// ---- Clutch ----

TEST_F(StillCarTest, TheBrakeButtonOpensTheClutchAndTheHandbrakeButtonDoesNot) {
    car->automaticGear = false;  // second gear held at rest
    // In first gear the clutch opens by itself at rest, which would hide whether a button did it.
    car->currentGear = 1;
    car->SetClutchInput(0.0f);
    car->ReceiveInput(0.0f, 0.0f, false, true);
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(car->ClutchInput(), 0.0f);
    car->ReceiveInput(0.0f, 0.0f, true, false);
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(car->ClutchInput(), 1.0f);
}

TEST_F(StillCarTest, AtRestInFirstGearTheClutchOpens) {
    // Starts from 0.2, so a clutch that is left alone cannot pass for one that was opened.
    car->SetClutchInput(0.2f);
    car->launched = 0.0f;
    world.runtime.Step(kStep);
    EXPECT_FLOAT_EQ(car->ClutchInput(), 1.0f);
}

// ---- Reverse ----

TEST_F(StillCarTest, HoldingBackBrakesUntilSlowThenEngagesReverse) {
    // Without ground contact the brake cannot slow the body, so it stays at 5 m/s however long the
    // brake is held, and the shift has to wait.
    body->SetVelocity(car->transform().Forward() * 5.0f);
    for (int i = 0; i < 5; ++i) world.Drive(*car, 0.0f, -1.0f);
    EXPECT_FLOAT_EQ(car->BrakeInput(), 1.0f);
    EXPECT_FALSE(car->changingGear);
    EXPECT_EQ(car->direction, 1);

    // Below 1 m/s forward the shift to reverse starts and takes 0.01 s.
    body->SetVelocity(car->transform().Forward() * 0.5f);
    car->ReceiveInput(0.0f, -1.0f, false, false);
    // The shift begins inside ReceiveInput, but the direction changes when the delay has run out.
    // Until then the car is still in forward gear.
    EXPECT_TRUE(car->changingGear);
    EXPECT_EQ(car->direction, 1);
    float waited = 0.0f;
    // Steps of 2 ms are short enough to measure a delay of 10 ms; the tolerance allows for about
    // one step. The 1 s limit ends the loop if the shift does not complete.
    while (car->direction != -1 && waited < 1.0f) {
        world.runtime.Step(0.002f);
        waited += 0.002f;
    }
    EXPECT_NEAR(waited, 0.01f, 0.0025f);
    EXPECT_FALSE(car->changingGear);
    EXPECT_EQ(car->direction, -1);
    // Reverse has no index of its own: it is gear 0 together with direction -1.
    EXPECT_EQ(car->currentGear, 0);

    // In reverse pulling back is the throttle.
    car->ReceiveInput(0.0f, -1.0f, false, false);
    EXPECT_FLOAT_EQ(car->ThrottleInput(), 1.0f);
    EXPECT_FALSE(car->changingGear);
}

TEST_F(StillCarTest, ReleasingWhileRollingSlowlyBackReturnsToFirstAfterTheShiftDelay) {
    car->direction = -1;
    body->SetVelocity(car->transform().Forward() * -0.5f);
    // With nothing pressed and the car rolling back at 0.5 m/s, the way back to first gear starts
    // in this call.
    car->ReceiveInput(0.0f, 0.0f, false, false);
    ASSERT_TRUE(car->changingGear);
    float waited = 0.0f;
    while (car->direction == -1 && waited < 1.0f) {
        world.runtime.Step(0.01f);
        waited += 0.01f;
    }
    // This shift takes the ordinary 0.35 s, far longer than the 0.01 s into reverse; the tolerance
    // is one step of 0.01 s.
    EXPECT_NEAR(waited, 0.35f, 0.011f);
    EXPECT_EQ(car->direction, 1);
    EXPECT_EQ(car->currentGear, 0);

    // Rolling back faster than 1 m/s keeps reverse.
    car->direction = -1;
    body->SetVelocity(car->transform().Forward() * -2.0f);
    car->ReceiveInput(0.0f, 0.0f, false, false);
    EXPECT_FALSE(car->changingGear);
}

TEST_F(StillCarTest, NeutralAfterAShiftLeavesNoDirection) {
    car->automaticGear = false;
    car->NGear = true;
    car->ChangeGear(2);
    // 0.4 s is just longer than the 0.35 s a shift takes, so the shift is over when the results
    // are read.
    world.runtime.Seconds(0.4f, 0.01f);
    EXPECT_EQ(car->currentGear, 2);
    // The gear number does change, but neutral leaves the direction at 0 and the clutch fully
    // open, so currentGear alone does not tell whether the car can drive.
    EXPECT_EQ(car->direction, 0);
    EXPECT_FLOAT_EQ(car->ClutchInput(), 1.0f);
}

// ---- Restart and drift status ----

TEST_F(StillCarTest, RestartPutsTheDrivetrainBack) {
    // Gives the fields values that differ from those after a reset, so a field the reset skips
    // shows up below.
    car->engineRPM = 5000.0f;
    car->speed = 80.0f;
    car->direction = -1;
    car->canGoReverseNow = true;
    car->launched = 1.0f;
    car->currentGear = 3;
    car->SetThrottleInput(1.0f);
    car->SetSteerInput(0.5f);
    car->OnResetGame();
    EXPECT_EQ(car->engineRPM, 0.0f);
    EXPECT_EQ(car->speed, 0.0f);
    EXPECT_EQ(car->direction, 1);
    EXPECT_FALSE(car->canGoReverseNow);
    EXPECT_EQ(car->launched, 0.0f);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_EQ(car->ThrottleInput(), 0.0f);
    EXPECT_EQ(car->SteerInput(), 0.0f);

    wheels[2]->ApplyBrakeTorque(500.0f);
    wheels[0]->ApplyMotorTorque(500.0f);
    wheels[0]->ApplySteering(1.0f, 40.0f);
    wheels[0]->wheelRPM2Speed = 20.0f;
    // The wheels keep their own state and have their own reset, called here for each wheel
    // separately from the car's.
    for (MyWheelCollider* wheel : wheels) wheel->OnResetGame();
    EXPECT_EQ(Collider(2).BrakeTorque(), 0.0f);
    EXPECT_EQ(Collider(0).MotorTorque(), 0.0f);
    EXPECT_EQ(Collider(0).SteerAngle(), 0.0f);
    EXPECT_EQ(wheels[0]->wheelRPM2Speed, 0.0f);
}

TEST_F(StillCarTest, AnyDriftingWheelMakesTheCarDrift) {
    EXPECT_FALSE(car->GetDriftingStatus());
    // One wheel out of four is enough for the car to count as drifting.
    wheels[3]->isDrifting = true;
    EXPECT_TRUE(car->GetDriftingStatus());
}

// ---- Flip reset ----

class FlipTest : public StillCarTest {
protected:
    // The yaw of 30 degrees is there so that the test can see what the reset does to the heading;
    // with a yaw of 0 a change of sign would not show.
    void Lie(float rollDegrees) { car->transform().SetEulerAngles({0.0f, 30.0f, rollDegrees}); }
    // Blinking switches the model's own object on and off, not the car's, so the controller keeps
    // running while the model is hidden.
    bool ModelVisible() const { return car->modelComponent->gameObject().ActiveSelf(); }
};

TEST_F(FlipTest, UpsideDownTimeAddsUpAcrossStretchesThenTheCarIsPutBackAndBlinks) {
    ASSERT_TRUE(car->modelComponent);
    // A float holds 0.25 exactly, so the timer adds up without rounding and can be tested right at
    // the limit of 3 s.
    constexpr float kFrame = 0.25f;
    const auto frames = [&](int count) { world.runtime.Frames(count, kFrame); };
    Lie(180.0f);
    frames(4);  // 1 s on the roof
    EXPECT_FLOAT_EQ(car->resetTimer, 1.0f);
    Lie(0.0f);
    frames(4);  // 1 s upright: the timer is kept
    EXPECT_FLOAT_EQ(car->resetTimer, 1.0f);
    Lie(180.0f);
    frames(8);  // 2 s more: 3 s in all is not yet more than 3 s
    EXPECT_FLOAT_EQ(car->resetTimer, 3.0f);
    EXPECT_FLOAT_EQ(car->transform().Position().y, 5.0f);

    // Speed and engine revs are given here so that their return to zero is the work of the reset.
    body->SetVelocity({1, 2, 3});
    car->engineRPM = 4000.0f;
    // The thirteenth frame on the roof brings the timer to 3.25 s, past the limit, and the reset
    // happens within that same frame.
    frames(1);
    EXPECT_EQ(car->resetTimer, 0.0f);
    const Engine::Vector3 euler = car->transform().EulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 330.0f, 1e-3f);  // yaw 30 becomes -30
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // The car is put at height 1, not back at the 5 it was floating at.
    EXPECT_FLOAT_EQ(car->transform().Position().y, 1.0f);
    EXPECT_EQ(body->Velocity(), Engine::Vector3::Zero());
    EXPECT_EQ(car->engineRPM, 0.0f);

    // Ten toggles, one every 0.2 s of frame time counted after each toggle, then visible again.
    int toggles = 0;
    bool visible = ModelVisible();
    // 200 steps of 0.05 s cover 10 s, far more than ten toggles need, so extra ones would be
    // counted too. A step is shorter than the 0.2 s between toggles, so two of them cannot cancel
    // out unseen. Ten is even, so the model ends as it began.
    for (int i = 0; i < 200; ++i) {
        world.runtime.Step(0.05f);
        if (ModelVisible() != visible) {
            ++toggles;
            visible = ModelVisible();
        }
    }
    EXPECT_EQ(toggles, 10);
    EXPECT_TRUE(ModelVisible());
}

TEST_F(FlipTest, ACarLyingAtRoll179IsNeverReset) {
    Lie(179.0f);
    // 10 s would be enough for three resets if this roll counted as upside down. One degree short
    // of 180 the timer does not even start.
    world.runtime.Frames(40, 0.25f);
    EXPECT_EQ(car->resetTimer, 0.0f);
    EXPECT_NEAR(car->transform().EulerAngles().z, 179.0f, 1e-3f);
    EXPECT_FLOAT_EQ(car->transform().Position().y, 5.0f);
}

}  // namespace
}  // namespace Zorvik::Car
