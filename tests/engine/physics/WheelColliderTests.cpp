/*
 * Puts cars in a small physics scene, steps it, and compares suspension, slip, steering and ground
 * hits with values worked out by hand or by a plain raycast. Most tests lay the ground, build a
 * vehicle, step until it settles, and only then drive or measure, because early readings still
 * hold the drop onto the springs. The parameterized tests repeat the same manoeuvres at the lowest
 * and a very high sub-step count. The last test drives one scripted route repeatedly and compares
 * hashes of the poses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "PhysicsScene.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

using PhysicsScene::kStep;
using PhysicsScene::Vehicle;

TEST(WheelFrictionCurveTest, RisesToTheExtremumFallsToTheAsymptoteAndStaysFlat) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    struct Case {
        float slip;
        float grip;
    };
    // The peak is 1.0 at slip 0.4 and the tail 0.5 from slip 0.8. Halfway up, at 0.2, grip is
    // already 0.75, so the rise is steeper at the start than a straight line. Halfway down, at
    // 0.6, it is the mean of 1.0 and 0.5.
    const Case cases[] = {{0.0f, 0.0f}, {0.2f, 0.75f}, {0.4f, 1.0f}, {0.6f, 0.75f}, {0.8f, 0.5f}, {3.0f, 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.slip), c.grip, 1e-5f) << c.slip;
    // Flat at both corners, rising before the peak.
    EXPECT_NEAR(curve.Evaluate(0.399f), curve.Evaluate(0.401f), 1e-4f);
    // A straight fall loses 0.5 of grip over 0.4 of slip, so it would still drop 0.00125 in the
    // last 0.001 before the corner and miss this tolerance. The slope has to fade out first.
    EXPECT_NEAR(curve.Evaluate(0.799f), curve.Evaluate(0.801f), 1e-4f);
    for (float s = 0.01f; s < 0.4f; s += 0.01f) EXPECT_LT(curve.Evaluate(s - 0.01f), curve.Evaluate(s));
}

class WheelColliderTest : public ::testing::Test {
protected:
    // Advances the fixture's own runtime. Tests that create a local runtime must step that one
    // instead.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kStep);
    }
    Testing::TestRuntime runtime;
};

// Sub-step counts the vehicle must be stable with: one, and what the game's car configures.
class VehicleSubstepTest : public WheelColliderTest, public ::testing::WithParamInterface<int> {};

// The car starts above its rest height. The first 150 steps let the springs settle unmeasured, and
// the next 100 record the extremes, so a single jolt in that window fails the test even if the
// final pose is right.
TEST_P(VehicleSubstepTest, SettlesAtTheSuspensionRestPositionWithoutJitter) {
    PhysicsScene::Ground();
    Vehicle car = PhysicsScene::MakeVehicle(GetParam(), {0, 0.6f, 0});
    Steps(150);
    // The height seeds lie far outside any real height, so the first sample replaces both.
    float maxVertical = 0, maxSpin = 0, lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 100; ++i) {
        runtime.Step(kStep);
        maxVertical = std::max(maxVertical, std::fabs(car.body->Velocity().y));
        maxSpin = std::max(maxSpin, car.body->AngularVelocity().Magnitude());
        lowest = std::min(lowest, car.root->transform().Position().y);
        highest = std::max(highest, car.root->transform().Position().y);
    }
    EXPECT_NEAR(car.root->transform().Position().y, Vehicle::kRestHeight, 0.003f);
    EXPECT_LT(highest - lowest, 0.001f);
    EXPECT_LT(maxVertical, 0.01f);
    EXPECT_LT(maxSpin, 0.01f);
    EXPECT_LT(car.body->Velocity().Magnitude(), 0.01f);
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(w->IsGrounded());
        // The wheels share the body evenly, so each carries a quarter of the mass, and the contact
        // force below is that quarter times gravity.
        EXPECT_NEAR(w->SprungMass(), Vehicle::kMass / 4, 1.0f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, Vehicle::kMass / 4 * 9.81f, 30.0f);
        EXPECT_LT(std::fabs(hit.sidewaysSlip), 0.01f);  // at rest: no drift from noise
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        // The ground surface is at height zero, so a wheel resting on it has its centre one radius
        // up.
        EXPECT_NEAR(position.y, w->Radius(), 0.003f);
    }
}

TEST_P(VehicleSubstepTest, AcceleratesUnderMotorTorqueThenBrakesToAStop) {
    PhysicsScene::Ground();
    Vehicle car = PhysicsScene::MakeVehicle(GetParam());
    Steps(50);
    car.Drive(600.0f);
    float minSlip = 0;
    for (int i = 0; i < 150; ++i) {
        runtime.Step(kStep);
        // Slip is negative while the motor spins the wheel faster than the road passes, so the
        // strongest drive slip is the minimum. Under braking the sign flips and the maximum is
        // kept.
        minSlip = std::min(minSlip, car.wheels[0]->GetGroundHit()->forwardSlip);
    }
    const float speed = car.Speed();
    EXPECT_GT(speed, 5.0f);
    EXPECT_LT(minSlip, -0.01f);                           // the driven wheel turns faster than the ground passes
    EXPECT_GT(car.root->transform().Position().z, 5.0f);  // forward is +Z
    EXPECT_NEAR(car.root->transform().Position().x, 0.0f, 0.05f);
    // Rolling wheels: surface speed matches ground speed on the undriven rear.
    EXPECT_NEAR(car.wheels[2]->Rpm() * 2 * 3.14159265f / 60 * car.wheels[2]->Radius(), speed, 0.05f * speed);

    car.Drive(0);
    car.Brake(1500.0f, 1500.0f);
    float maxSlip = 0;
    int steps = 0;
    // The step limit ends the loop if the car never stops. The check after it is stricter, at half
    // that count.
    while (car.Speed() > 0.05f && steps < 300) {
        runtime.Step(kStep);
        ++steps;
        maxSlip = std::max(maxSlip, car.wheels[2]->GetGroundHit()->forwardSlip);
    }
    EXPECT_LT(steps, 150);      // 1500 N·m on each wheel stops it within 3 s
    EXPECT_GT(maxSlip, 0.01f);  // the braked wheel turns slower than the ground passes
    Steps(50);                  // the nose dive settles
    // The brakes stay on from here, so any movement over the next 50 steps is creep that they
    // failed to hold.
    const Vector3 stopped = car.root->transform().Position();
    Steps(50);
    EXPECT_LT(Vector3::Distance(car.root->transform().Position(), stopped), 0.005f);
}

TEST_P(VehicleSubstepTest, SlidesWithLockedRearWheels) {
    PhysicsScene::Ground();
    Vehicle car = PhysicsScene::MakeVehicle(GetParam());
    Steps(25);
    // Sets the body's speed directly instead of driving up to it. The five steps below let the
    // wheels respond before the rear brakes lock.
    car.body->SetVelocity({0, 0, 15});
    for (WheelCollider* w : car.wheels) w->SetMotorTorque(0);
    Steps(5);
    car.Brake(0, 100000.0f);
    car.Steer(20.0f);
    float maxSideways = 0;
    for (int i = 0; i < 100; ++i) {
        runtime.Step(kStep);
        for (int r = 2; r < 4; ++r) {
            // A rear wheel may lift during the slide, so steps without a hit are left out of the
            // maximum.
            if (auto hit = car.wheels[r]->GetGroundHit())
                maxSideways = std::max(maxSideways, std::fabs(hit->sidewaysSlip));
        }
        ASSERT_LT(car.body->AngularVelocity().Magnitude(), 10.0f);  // no explosion
    }
    EXPECT_GT(maxSideways, 0.2f);
    EXPECT_NEAR(car.wheels[2]->Rpm(), 0.0f, 1e-3f);           // locked
    EXPECT_GT(car.root->transform().EulerAngles().y, 10.0f);  // steered right: it turned right
    // If angles wrap at 360, a left turn of 10 degrees reads as 350 and would pass the check
    // above. This bound rejects it.
    EXPECT_LT(car.root->transform().EulerAngles().y, 180.0f);
    EXPECT_NEAR(car.root->transform().Position().y, Vehicle::kRestHeight, 0.1f);
}

// Runs the three parameterized tests with both counts, six tests in all.
INSTANTIATE_TEST_SUITE_P(SubstepCounts, VehicleSubstepTest, ::testing::Values(1, 1200));

TEST_F(WheelColliderTest, TurningCircleShrinksWithTheSteerAngle) {
    float previousRadius = 1e9f;
    for (float steer : {10.0f, 20.0f, 30.0f}) {
        SCOPED_TRACE(steer);
        // A fresh runtime for each angle, so no earlier car or speed affects the next circle.
        Testing::TestRuntime rt;
        PhysicsScene::Ground();
        Vehicle car = PhysicsScene::MakeVehicle(20);
        car.Steer(steer);
        for (int i = 0; i < 400; ++i) {
            // Holds about 5 m/s with torque proportional to the speed error: 200 at 4.5 m/s, -200
            // at 5.5 m/s, and capped at 400 when the error is 1 m/s or more.
            car.Drive(Mathf::Clamp(400.0f * (5.0f - car.Speed()), -400.0f, 400.0f));
            rt.Step(kStep);
        }
        const float yawRate = car.body->AngularVelocity().y;
        EXPECT_GT(yawRate, 0.1f);  // positive yaw rate: turning right
        // On a steady circle speed equals yaw rate times radius, so the quotient is the radius
        // driven.
        const float radius = car.body->Velocity().Magnitude() / yawRate;
        EXPECT_NEAR(car.body->Velocity().Magnitude(), 5.0f, 0.3f);
        // The geometric radii are about 14.7, 7.1 and 4.5 m, so each is well under 80 percent of
        // the one before. The huge starting value lets the first angle pass.
        EXPECT_LT(radius, previousRadius * 0.8f);
        // Near the geometric radius of a 2.6 m wheelbase at low lateral acceleration.
        EXPECT_NEAR(radius, 2.6f / std::tan(steer * Mathf::Deg2Rad), 0.35f * 2.6f / std::tan(steer * Mathf::Deg2Rad));
        previousRadius = radius;
    }
}

// Six wheels take the solver's general path (the four-wheel case has its own).
TEST_F(WheelColliderTest, SixWheelBodySettlesLevelAndDrives) {
    PhysicsScene::Ground();
    Vehicle truck = PhysicsScene::MakeVehicle(50);
    for (float x : {-0.8f, 0.8f}) {
        GameObject& w = GameObject::Create("Middle", &truck.root->transform());
        w.transform().SetLocalPosition({x, 0, 0.2f});
        auto& wheel = w.AddComponent<WheelCollider>();
        wheel.SetRadius(0.35f);
        wheel.SetSuspensionDistance(0.2f);
        wheel.SetMass(Vehicle::kMass / 15.0f);
        // Equal counts on both sides of the speed threshold keep the sub-steps at 50 at any speed,
        // the same as the vehicle was made with.
        wheel.ConfigureVehicleSubsteps(500.0f, 50, 50);
        truck.wheels.push_back(&wheel);
    }
    Steps(200);
    EXPECT_NEAR(truck.root->transform().Position().y, Vehicle::kRestHeight, 0.003f);
    float sprung = 0;
    for (WheelCollider* w : truck.wheels) sprung += w->SprungMass();
    // The middle axle sits off centre, so the wheels need not carry equal shares. Only their sum
    // must match the body's mass.
    EXPECT_NEAR(sprung, Vehicle::kMass, 1.0f);
    EXPECT_LT(Vector3::Angle(truck.root->transform().Up(), Vector3::Up()), 0.05f);  // level
    truck.Drive(600.0f);
    Steps(100);
    EXPECT_GT(truck.Speed(), 3.0f);
}

// Each wheel finds what a ray cast down its suspension finds, whichever of the broadphase's trees
// holds it: raised slabs (fixed), a kinematic plate (moving), or nothing within reach.
TEST_F(WheelColliderTest, EachWheelFindsWhatARayDownItsSuspensionFinds) {
    // Takes the centre of the slab's top face. The box is 0.1 high, so its own centre goes 0.05
    // lower.
    const auto slab = [](const char* name, Vector3 top) -> GameObject& {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(top - Vector3{0, 0.05f, 0});
        o.AddComponent<BoxCollider>(Vector3{0.6f, 0.1f, 0.6f});
        return o;
    };
    slab("Slab", {-0.8f, 0.1f, 1.3f});
    slab("Pit", {0.8f, -0.4f, 1.3f});  // below the front right wheel's reach
    slab("Kerb", {-0.8f, -0.05f, -1.3f});
    GameObject& plate = PhysicsScene::Box("Plate", {0.8f, 0.02f, -1.3f}, {0.6f, 0.04f, 0.6f});
    plate.GetComponent<Rigidbody>()->SetIsKinematic(true);

    Vehicle car = PhysicsScene::MakeVehicle(1, {0, 0.45f, 0});
    car.body->SetIsKinematic(true);  // held still, so the wheels cast from where they stand now
    Steps(10);                       // long enough for the fixed slabs to reach the fixed tree
    // In wheel order: front left, front right, rear left, rear right. Null means the wheel must
    // find nothing.
    const char* expected[4] = {"Slab", nullptr, "Kerb", "Plate"};
    for (int i = 0; i < 4; ++i) {
        const WheelCollider& wheel = *car.wheels[i];
        SCOPED_TRACE(wheel.Name());
        const Transform& t = wheel.transform();
        // The ray starts at the wheel's centre and runs for the suspension travel plus one radius,
        // the furthest the tyre's underside can reach.
        const auto ray = Physics::Raycast(t.TransformPoint(wheel.Center()), -t.Up(),
                                          wheel.SuspensionDistance() + wheel.Radius(), ~0u);
        WheelHit hit;
        ASSERT_EQ(wheel.GetGroundHit(hit), ray.has_value());
        if (!ray) {
            EXPECT_EQ(expected[i], nullptr);
            continue;
        }
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->Name(), expected[i]);
        EXPECT_EQ(hit.collider.Get(), ray->collider.Get());
        // Compared exactly, without a tolerance: the wheel's query must give the very point the
        // raycast gives.
        EXPECT_EQ(hit.point, ray->point);
    }
}

// Counts collision and trigger entries together, so either kind of callback shows up in the one
// total.
class GroundContacts : public Behaviour {
public:
    int count = 0;
    void OnCollisionEnter(const Collision&) override { ++count; }
    void OnTriggerEnter(Collider&) override { ++count; }
};

TEST_F(WheelColliderTest, WheelContactsRaiseNoCallbacks) {
    GameObject& ground = PhysicsScene::Ground();
    auto& log = ground.AddComponent<GroundContacts>();
    Vehicle car = PhysicsScene::MakeVehicle(1);
    Steps(100);
    // Without a wheel on the ground, a count of zero would prove nothing.
    EXPECT_TRUE(car.wheels[0]->IsGrounded());
    EXPECT_EQ(log.count, 0);
}

// Mixes in the raw bits of each float, so a change in the last bit, or zero changing sign, alters
// the result. Passing the returned value back in chains poses, and their order matters.
std::uint64_t HashPose(std::uint64_t h, Vector3 p, Quaternion q) {
    const float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    for (float v : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001B3ull;
    }
    return h;
}

// Ten seconds of driving: launch, turn, brake while turning, coast.
std::uint64_t DriveAndHash(int substeps) {
    Testing::TestRuntime rt;
    PhysicsScene::Ground();
    PhysicsScene::Box("Cone", {2.0f, 0.5f, 30.0f}, {0.5f, 1.0f, 0.5f}, 5.0f);
    Vehicle car = PhysicsScene::MakeVehicle(substeps);
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (int i = 0; i < 500; ++i) {
        car.Drive(i < 200 ? 500.0f : 0.0f);
        // Steering starts at step 121 at about -7 degrees, to the left, and crosses to the right
        // near step 210. The brakes come on at step 301, while it still steers.
        car.Steer(i > 120 && i < 320 ? 15.0f * std::sin(i * 0.03f) : 0.0f);
        car.Brake(0, i > 300 && i < 380 ? 3000.0f : 0.0f);
        rt.Step(kStep);
        // Hashing at each step, not just at the end, also catches runs that drift apart and meet
        // again.
        h = HashPose(h, car.root->transform().Position(), car.root->transform().Rotation());
        for (WheelCollider* w : car.wheels) {
            Vector3 p;
            Quaternion q;
            w->GetWorldPose(p, q);
            h = HashPose(h, p, q);
        }
    }
    return h;
}

TEST_F(WheelColliderTest, SameInputsGiveBitIdenticalPoses) {
    const std::uint64_t first = DriveAndHash(1200);
    EXPECT_EQ(DriveAndHash(1200), first);
    EXPECT_NE(DriveAndHash(1), first);  // the hash does see the driving
}

}  // namespace
}  // namespace Engine
