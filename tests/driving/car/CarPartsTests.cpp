// The car's smaller parts: spawning and restart, the visible wheels following the colliders, and
// the engine, tyre and crash sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "CarScene.h"
#include "driving/car/CarModelComponent.h"
#include "driving/car/CarResetter.h"
#include "driving/car/CarSoundController.h"
#include "driving/car/CarSpawner.h"
#include "driving/core/ResetManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

namespace Zorvik::Car {
namespace {

using Testing::CarWorld;
using Testing::kStep;

// Compares component by component, so a failure names the axis. The straight-line distance may
// therefore be up to about 1.7 times the tolerance.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Spawning and restart ----

class SpawnTest : public ::testing::Test {
protected:
    // Builds the objects a spawn depends on in the world's scene: the reset hub, the course that
    // gives the start pose, and the spawner linked to that course and a car template. No car
    // exists yet; a test calls SpawnCar itself.
    void SetUp() override {
        hub = &Engine::GameObject::Create("ResetManager").AddComponent<Core::ResetManager>();
        course = &Engine::GameObject::Create("TrackSpawner").AddComponent<Core::TrackSpawner>();
        // The pose is away from the origin and turned by 90 degrees, so a spawn that ignored the
        // position or the rotation would be noticed.
        course->SetStartTrack({{10.0f, 0.0f, -20.0f}, {0.0f, 90.0f, 0.0f}});
        spawner = &Engine::GameObject::Create("CarSpawner").AddComponent<CarSpawner>();
        spawner->carTemplate =
            std::make_shared<Engine::ObjectTemplate>(Content::CarTemplate::ForVariant(CarId::QuenXR));
        spawner->trackSpawner = course;
        world.Ground();
    }

    CarWorld world;
    Core::ResetManager* hub = nullptr;
    Core::TrackSpawner* course = nullptr;
    CarSpawner* spawner = nullptr;
};

TEST_F(SpawnTest, TheCarAppearsOnTheStartPoseRaisedByMoveUpY) {
    // Asking for the car before a spawn is allowed and gives null.
    EXPECT_EQ(spawner->Car(), nullptr);
    spawner->SpawnCar();
    ASSERT_TRUE(spawner->car);
    ASSERT_TRUE(spawner->carController);
    EXPECT_EQ(spawner->Car(), spawner->carController.Get());
    EXPECT_FLOAT_EQ(spawner->MoveUpY(), 1.0f);
    // The track's height of 0 plus MoveUpY of 1 gives y = 1, while x and z come unchanged from the
    // start pose.
    ExpectNear(spawner->car->transform().Position(), {10.0f, 1.0f, -20.0f}, 1e-5f);
    EXPECT_NEAR(spawner->car->transform().EulerAngles().y, 90.0f, 1e-3f);
    // The spawn also connects the car's resetter to its controller, which has to be the same one
    // the spawner hands out.
    EXPECT_EQ(spawner->car->GetComponent<CarResetter>()->carController, spawner->carController);
}

TEST_F(SpawnTest, ARestartPutsTheCarBackStillOnTheStartPose) {
    spawner->SpawnCar();
    CarController& car = *spawner->carController;
    world.runtime.Seconds(1.0f, kStep);  // dropped onto the ground
    // Steering and throttle take the car off its start pose and load the drivetrain, so the zeros
    // checked below are the work of the restart.
    for (int i = 0; i < 100; ++i) world.Drive(car, 0.6f, 1.0f);
    auto* body = car.GetComponent<Engine::Rigidbody>();
    // A car that was already still would make the check for zero velocity pointless.
    ASSERT_GT(body->Velocity().Magnitude(), 5.0f);

    // No step runs between the restart and the checks, so everything below has to be in place when
    // ResetGame returns.
    hub->ResetGame();
    ExpectNear(car.transform().Position(), {10.0f, 1.0f, -20.0f}, 1e-5f);
    const Engine::Vector3 euler = car.transform().EulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // Exactly zero, with no tolerance: the speed is removed at once and does not die away.
    EXPECT_EQ(body->Velocity(), Engine::Vector3::Zero());
    EXPECT_EQ(body->AngularVelocity(), Engine::Vector3::Zero());
    // The drivetrain and the wheels restarted with it.
    EXPECT_EQ(car.currentGear, 0);
    EXPECT_EQ(car.ThrottleInput(), 0.0f);
    // The torque and steering are read from the physics wheel itself. Left over from the drive,
    // they would push or turn the car on its first step.
    EXPECT_EQ(car.FrontLeftWheelCollider->wheelCollider()->MotorTorque(), 0.0f);
    EXPECT_EQ(car.FrontLeftWheelCollider->wheelCollider()->SteerAngle(), 0.0f);
}

TEST_F(SpawnTest, WithoutATemplateNothingIsSpawned) {
    // A missing template is a quiet case: SpawnCar returns without a car and both ways of asking
    // for one stay empty.
    spawner->carTemplate = nullptr;
    spawner->SpawnCar();
    EXPECT_FALSE(spawner->car);
    EXPECT_EQ(spawner->Car(), nullptr);
}

// ---- A car at rest on the ground ----

class RestingCarTest : public ::testing::Test {
protected:
    // Gives the tests a car already settled on its springs, so slip, wheel poses and sounds start
    // from rest.
    void SetUp() override {
        world.Ground();
        car = &world.Car(CarId::QuenXR);
        world.runtime.Seconds(1.0f, kStep);
        sound = car->GetComponent<CarSoundController>();
    }

    // Counts crash sounds through the scene, since each one is a root object of its own. Objects
    // already marked for destruction are left out, as they may still be listed for a while after
    // they have finished.
    int CrashSounds() {
        int count = 0;
        for (const auto& root : world.runtime->Scenes().ActiveScene().Roots()) {
            if (root->Name() == "CrashSound" && !root->IsDestroying()) ++count;
        }
        return count;
    }
    // Builds a collision by hand, so a crash can be reported without driving into something. The
    // tag is set on both the obstacle and the collision. The collision holds pointers to an
    // obstacle that stays in the scene, and each call adds a new one.
    Engine::Collision Hit(const char* tag) {
        Engine::GameObject& other = Engine::GameObject::Create("Obstacle");
        other.SetTag(tag);
        other.transform().SetPosition({3, 0.5f, 3});
        Engine::Collision collision;
        collision.collider = &other.AddComponent<Engine::BoxCollider>();
        collision.gameObject = &other;
        collision.tag = tag;
        return collision;
    }

    CarWorld world;
    CarController* car = nullptr;
    CarSoundController* sound = nullptr;
};

TEST_F(RestingCarTest, TheVisibleWheelsFollowTheirCollidersFromPivots) {
    // One left and one right wheel, one from each axle, so both signs of the offset are covered.
    for (MyWheelCollider* wheel : {car->FrontLeftWheelCollider.Get(), car->RearRightWheelCollider.Get()}) {
        ASSERT_TRUE(wheel->wheelModel);
        Engine::GameObject& pivot = *wheel->wheelModel;
        ASSERT_EQ(pivot.transform().ChildCount(), 1u);
        Engine::Transform& visible = pivot.transform().GetChild(0);
        EXPECT_EQ(pivot.Name(), "Pivot_" + visible.gameObject().Name());
        // The pivot hangs on the model and not on the collider, so the visible wheel has to be
        // moved to the collider's pose.
        EXPECT_EQ(pivot.transform().Parent(), &car->modelComponent->transform());

        Engine::Vector3 position;
        Engine::Quaternion rotation;
        wheel->wheelCollider()->GetWorldPose(position, rotation);
        ExpectNear(visible.Position(), position, 1e-3f);
        // The pivot sits the offset inward of the visible wheel.
        const float inward = wheel->IsLeftWheel() ? wheel->offset : -wheel->offset;
        ExpectNear(pivot.transform().Position(), position + wheel->transform().Right() * inward, 1e-3f);
    }
}

// Caster and camber tilt the visible wheel away from its collider's pose by their angle, on
// both sides of the car; without them it takes the collider's rotation as it is.
TEST_F(RestingCarTest, CasterAndCamberTiltTheVisibleWheels) {
    struct Tilt {
        float caster, camber;  // (degrees)
    };
    // At most one of the two angles is set in a case. The expected tilt and the choice of axis
    // below both depend on that.
    for (const Tilt tilt : {Tilt{0.0f, 0.0f}, Tilt{0.0f, 6.0f}, Tilt{4.0f, 0.0f}}) {
        for (MyWheelCollider* wheel : {car->FrontLeftWheelCollider.Get(), car->RearRightWheelCollider.Get()}) {
            SCOPED_TRACE(wheel->gameObject().Name() + " caster " + std::to_string(tilt.caster) + " camber " +
                         std::to_string(tilt.camber));
            wheel->caster = tilt.caster;
            wheel->camber = tilt.camber;
            // The new angles reach the visible wheel only through an update, so a step has to run
            // before the pose is read.
            world.runtime.Step(kStep);
            Engine::Vector3 position;
            Engine::Quaternion rotation;
            wheel->wheelCollider()->GetWorldPose(position, rotation);
            const Engine::Quaternion drawn = wheel->wheelModel->transform().Rotation();
            // With one angle at zero the larger one is the whole tilt: 0, 6 and 4 degrees for the
            // three cases.
            const float expected = std::max(tilt.caster, tilt.camber);
            EXPECT_NEAR(Engine::Quaternion::Angle(drawn, rotation), expected, 0.05f);
            // Camber leans the wheel's top about its forward axis, caster about its axle.
            const Engine::Vector3 kept =
                tilt.camber != 0.0f ? wheel->transform().Forward() : wheel->transform().Right();
            // A turn leaves its own axis where it was. The axis is taken into the wheel's frame
            // with the collider's rotation and back out with the drawn one; if the tilt is about
            // that axis, it returns unchanged and the dot product is 1. A 4 degree tilt about an
            // axis at right angles would give 0.9976 and fail.
            const Engine::Vector3 turned = drawn * (Engine::Quaternion::Inverse(rotation) * kept);
            EXPECT_NEAR(Engine::Vector3::Dot(turned, kept), 1.0f, 1e-4f);
        }
    }
}

// The drawn wheel of a collider (the pivot's one child).
const Engine::Transform& Visible(const MyWheelCollider& wheel) { return wheel.wheelModel->transform().GetChild(0); }

TEST_F(RestingCarTest, TheVisibleFrontWheelsSteerAndEveryWheelRollsWithTheRoad) {
    car->SetMovable(true);
    for (int i = 0; i < 60; ++i) world.Drive(*car, 0.0f, 1.0f);
    // Steering comes after the run-up, so the front wheels are checked while the car is rolling.
    for (int i = 0; i < 10; ++i) world.Drive(*car, 1.0f, 1.0f);
    const Engine::Transform& body = car->transform();
    // Yaw of a wheel's axle against the body's (degrees, positive to the right).
    const auto yaw = [&](const MyWheelCollider& wheel) {
        // The axle is used because rolling does not move it, and the body's frame takes the car's
        // own heading out of the result.
        const Engine::Vector3 axle = body.InverseTransformDirection(Visible(wheel).Right());
        // Straight ahead the axle is (1, 0, 0), giving 0. Turned 20 degrees to the right its z is
        // -sin 20, so the negated z makes the angle +20.
        return std::atan2(-axle.z, axle.x) * 57.2958f;
    };
    for (const MyWheelCollider* front : {car->FrontLeftWheelCollider.Get(), car->FrontRightWheelCollider.Get()}) {
        EXPECT_GT(yaw(*front), 5.0f) << front->gameObject().Name();
        EXPECT_LT(yaw(*front), 50.0f);
    }
    for (const MyWheelCollider* rear : {car->RearLeftWheelCollider.Get(), car->RearRightWheelCollider.Get()})
        EXPECT_NEAR(yaw(*rear), 0.0f, 1.0f) << rear->gameObject().Name();

    // Rolling forward, a wheel turns by about the distance over its radius.
    for (int i = 0; i < 10; ++i) world.Drive(*car, 0.0f, 1.0f);
    MyWheelCollider& wheel = *car->RearRightWheelCollider;
    // Both are copies taken before the step, to be compared with the state after it. The wheel's
    // up direction goes round with the tyre and so shows the roll.
    const Engine::Vector3 up = Visible(wheel).Up(), at = body.Position();
    world.Drive(*car, 0.0f, 1.0f);
    const float travelled = (body.Position() - at).Magnitude();
    // With hardly any movement the angle would be mostly rounding error.
    ASSERT_GT(travelled, 0.05f);
    const Engine::Vector3 turned = Visible(wheel).Up();
    // Turned about the axle the way a wheel rolling forward turns (its front going down).
    EXPECT_GT(Engine::Vector3::Dot(Engine::Vector3::Cross(up, turned), Visible(wheel).Right()), 0.0f);
    // Rounding can push the dot product just past 1, where acos gives NaN, so it is clamped.
    const float angle = std::acos(std::clamp(Engine::Vector3::Dot(up, turned), -1.0f, 1.0f));
    // Rolling 0.2 m on a radius of 0.4 m would be 0.5 rad. A quarter of the angle is allowed for
    // the tyre slipping under power.
    EXPECT_NEAR(angle, travelled / wheel.wheelCollider()->Radius(), 0.25f * angle);
}

TEST_F(RestingCarTest, WheelsTakeTheirRolesAndAShareOfTheMass) {
    const MyWheelCollider& front = *car->FrontRightWheelCollider;
    const MyWheelCollider& rear = *car->RearLeftWheelCollider;
    // The front axle drives and steers while the rear one does the braking, so a wheel given the
    // wrong role fails here.
    EXPECT_TRUE(front.canPower && front.canSteer);
    EXPECT_FALSE(front.canBrake || front.canHandbrake);
    EXPECT_FALSE(rear.canPower || rear.canSteer);
    EXPECT_TRUE(rear.canBrake && rear.canHandbrake && rear.canDefaultBrake);
    EXPECT_FLOAT_EQ(rear.brakingMultiplier, 10.0f);
    EXPECT_FLOAT_EQ(rear.handbrakeMultiplier, 5.0f);
    EXPECT_FLOAT_EQ(rear.handBrakePlusMultiplier, 50.0f);
    EXPECT_FLOAT_EQ(front.physicsFrictions.sidewaysStiffness, 1.5f);
    EXPECT_FLOAT_EQ(rear.physicsFrictions.sidewaysStiffness, 1.8f);
    const float mass = car->GetComponent<Engine::Rigidbody>()->Mass();
    // The wheel's mass is derived from the body: a car of 1500 kg would get wheels of 100 kg.
    EXPECT_FLOAT_EQ(car->FrontRightWheelCollider->wheelCollider()->WheelMass(), mass / 15.0f);
    EXPECT_EQ(car->FrontRightWheelCollider->wheelCollider()->Substeps().stepsBelow, 1200);
    EXPECT_EQ(car->allWheelColliders.size(), 4u);
    EXPECT_TRUE(car->isGrounded);
}

TEST_F(RestingCarTest, AtMostOneCrashSoundASecondAndNoneForTheGround) {
    // Touching the ground makes no sound and does not start the quiet second either, so a real
    // crash right afterwards is still heard.
    car->OnCollisionEnter(Hit("Land"));
    EXPECT_EQ(CrashSounds(), 0);
    EXPECT_TRUE(sound->isCanPlayCollision);

    car->OnCollisionEnter(Hit("Untagged"));
    EXPECT_EQ(CrashSounds(), 1);
    world.runtime.Seconds(0.5f, kStep);
    car->OnCollisionEnter(Hit("Untagged"));  // 0.5 s later: still quiet
    EXPECT_EQ(CrashSounds(), 1);
    world.runtime.Seconds(0.5f, kStep);  // the first one has played out
    // With the first sound gone, the one counted next has to be new.
    EXPECT_EQ(CrashSounds(), 0);
    car->OnCollisionEnter(Hit("Untagged"));  // 1 s after the first
    EXPECT_EQ(CrashSounds(), 1);

    sound->DisableCollisionSound();
    world.runtime.Seconds(0.5f, kStep);
    EXPECT_FALSE(sound->isCanPlayCollision);
    // Enabling opens the sound at once, although only half a second has passed since the last
    // crash.
    sound->EnableCollisionSound();
    EXPECT_TRUE(sound->isCanPlayCollision);
}

TEST_F(RestingCarTest, EnginePitchFollowsRpmThrottleAndGear) {
    Engine::AudioSource& engine = *sound->carEngineSound;
    // Starts from a known value, so the size of a single step can be read after one call.
    sound->lerpElevator = 0.0f;
    // The arguments are throttle, engine speed, its maximum and the gear index. One call raises
    // the value by 0.02, so the pitch follows gradually.
    sound->HandleEngineSound(0.0f, 3000.0f, 7000.0f, 0);  // first gear, no throttle
    EXPECT_FLOAT_EQ(sound->lerpElevator, 0.02f);
    EXPECT_NEAR(engine.Pitch(), 0.75f, 0.01f);
    EXPECT_TRUE(engine.IsPlaying());

    // Enough calls for the value to level off at 1.0 instead of climbing on.
    for (int i = 0; i < 100; ++i) sound->HandleEngineSound(1.0f, 7000.0f, 7000.0f, 0);
    EXPECT_FLOAT_EQ(sound->lerpElevator, 1.0f);
    EXPECT_NEAR(engine.Pitch(), 1.25f, 1e-4f);

    sound->HandleEngineSound(0.0f, 7000.0f, 7000.0f, 4);  // from gear index 4 the floor wins
    // One call goes from 1.0 to 1.2, ten times the earlier step, so the floor is applied at once
    // even with the throttle released.
    EXPECT_FLOAT_EQ(sound->lerpElevator, 1.2f);
    EXPECT_NEAR(engine.Pitch(), 1.35f, 1e-4f);
}

TEST_F(RestingCarTest, TyreSoundsFollowEachWheelsSidewaysSlipAndStopWithTheCar) {
    // The slips are written by hand and used straight away; a simulation step in between could
    // replace them with measured ones.
    car->FrontRightWheelCollider->wheelHit.sidewaysSlip = -0.2f;
    car->RearLeftWheelCollider->wheelHit.sidewaysSlip = 0.4f;
    car->FrontLeftWheelCollider->wheelHit.sidewaysSlip = 0.0f;
    sound->HandleTyreScreechSound(car->allWheelColliders);
    ASSERT_EQ(sound->tyreScreechSound.size(), 4u);
    const auto& tyres = sound->tyreScreechSound;
    EXPECT_NEAR(tyres[0]->Volume(), 0.0f, 1e-6f);
    // Volume is the size of the slip times 0.85, here 0.17, and the minus sign is dropped. The
    // sounds have the same order as the colliders: front left, front right, rear left, rear right.
    EXPECT_NEAR(tyres[1]->Volume(), 0.2f * 0.85f, 1e-6f);
    EXPECT_NEAR(tyres[1]->Pitch(), 0.95f, 1e-6f);
    EXPECT_NEAR(tyres[2]->Volume(), 0.4f * 0.85f, 1e-6f);
    // Both pitches fit 0.75 plus the slip: 0.95 at 0.2 and 1.15 at 0.4.
    EXPECT_NEAR(tyres[2]->Pitch(), 1.15f, 1e-6f);
    for (const auto& tyre : tyres) EXPECT_TRUE(tyre->IsPlaying());  // silent loops while gripping

    car->DisableMovable();
    EXPECT_FALSE(car->IsMovable());
    // The sounds stop inside DisableMovable, with no step needed.
    EXPECT_FALSE(sound->carEngineSound->IsPlaying());
    for (const auto& tyre : tyres) EXPECT_FALSE(tyre->IsPlaying());
    car->EnableMovable();
    EXPECT_TRUE(car->IsMovable());
}

TEST_F(RestingCarTest, AFrozenCarStaysWhereItIs) {
    const Engine::Vector3 at = car->transform().Position();
    car->SetMovable(false);
    for (int i = 0; i < 50; ++i) world.Drive(*car, 1.0f, 1.0f);
    ExpectNear(car->transform().Position(), at, 1e-4f);
    // The input is dropped while the car is frozen, not stored for later.
    EXPECT_EQ(car->ThrottleInput(), 0.0f);
    // Releasing it and driving off shows that the input was good and that the freeze alone held
    // the car.
    car->SetMovable(true);
    for (int i = 0; i < 50; ++i) world.Drive(*car, 0.0f, 1.0f);
    EXPECT_GT(car->Speed(), 5.0f);
}

TEST_F(RestingCarTest, TheBrakeLightShowsWhileBraking) {
    Engine::GameObject& light = *car->modelComponent->rearLight;
    EXPECT_FALSE(light.ActiveSelf());
    // The light follows the input within the call itself, so no step is run. Cases that light it
    // alternate with cases that do not, which makes each check a real change.
    car->ReceiveInput(0.0f, -0.5f, false, false);
    EXPECT_TRUE(light.ActiveSelf());
    car->ReceiveInput(0.0f, 0.5f, false, false);
    EXPECT_FALSE(light.ActiveSelf());
    // The separate brake input lights it too, even with no throttle or reverse.
    car->ReceiveInput(0.0f, 0.0f, true, false);
    EXPECT_TRUE(light.ActiveSelf());
    car->ReceiveInput(0.0f, 0.0f, false, true);  // the handbrake button alone does not light it
    EXPECT_FALSE(light.ActiveSelf());
}

}  // namespace
}  // namespace Zorvik::Car
