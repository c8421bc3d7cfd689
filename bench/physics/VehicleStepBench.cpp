// Cost of one fixed step of a 1200 kg four-wheel vehicle circling on flat ground: our wheel
// colliders at 1 and at 1200 tyre sub-steps, beside Bullet's own raycast vehicle of the same mass
// and wheel layout. Each includes the whole world step (rays, solver, contacts).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/TestRuntime.h"

namespace {

using namespace Engine;

// Both benchmarks build the same vehicle from these constants, one from the engine's wheel
// colliders and one straight on Bullet. Each has a drive lambda that reads the current speed and
// sets the front wheels' drive for the coming step, so it has to run before every step. After 500
// untimed steps, 10 simulated seconds, the timed loop repeats the same pair of calls. The final
// speed is reported as a counter, which shows whether the two were circling at a comparable pace.
constexpr float kStep = 0.02f;        // fixed step (s)
constexpr float kMass = 1200.0f;      // kg
constexpr float kRadius = 0.35f;      // wheel radius (m)
constexpr float kSuspension = 0.2f;   // travel (m)
constexpr float kTargetSpeed = 8.0f;  // circling speed (m/s)
constexpr float kSteer = 15.0f;       // degrees
// The first two places are the front wheels (z = 1.3); both benchmarks steer and drive indices 0
// and 1.
const Vector3 kWheelPlaces[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};

void BM_WheelColliderVehicleStep(benchmark::State& state) {
    Testing::TestRuntime runtime;
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    // Full sizes here, half extents in the Bullet version: 400 x 1 x 400 is the same box as (200,
    // 0.5, 200), with its top at y = 0.
    ground.AddComponent<BoxCollider>(Vector3{400, 1, 400});

    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition({0, 0.5f, 0});
    car.AddComponent<BoxCollider>(Vector3{1.8f, 0.5f, 4.0f}, Vector3{0, 0.3f, 0});
    auto& body = car.AddComponent<Rigidbody>();
    body.SetMass(kMass);
    std::vector<WheelCollider*> wheels;
    for (const Vector3& place : kWheelPlaces) {
        // Created as a child of the car, so the place is relative to the chassis.
        GameObject& w = GameObject::Create("Wheel", &car.transform());
        w.transform().SetLocalPosition(place);
        auto& wheel = w.AddComponent<WheelCollider>();
        wheel.SetRadius(kRadius);
        wheel.SetSuspensionDistance(kSuspension);
        wheel.SetMass(kMass / 15);
        wheel.SetForwardFriction({0.4f, 1.0f, 0.8f, 0.5f, 1.5f});
        wheel.SetSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, 1.5f});
        const int substeps = static_cast<int>(state.range(0));
        // The benchmark's argument goes in for both counts, so 1 or 1200 sub-steps apply whichever
        // of the two is used.
        wheel.ConfigureVehicleSubsteps(500.0f, substeps, substeps);
        wheels.push_back(&wheel);
    }
    wheels[0]->SetSteerAngle(kSteer);
    wheels[1]->SetSteerAngle(kSteer);
    PhysicsWorld& world = runtime->Module<PhysicsWorld>();
    auto drive = [&] {
        const float speed = Vector3::Dot(body.Velocity(), car.transform().Forward());
        // At 7.5 m/s each front wheel gets 400 * 0.5 = 200; from 1 m/s off the target the torque
        // stays at its limit of 400.
        const float torque = std::clamp(400.0f * (kTargetSpeed - speed), -400.0f, 400.0f);
        wheels[0]->SetMotorTorque(torque);
        wheels[1]->SetMotorTorque(torque);
    };
    for (int i = 0; i < 500; ++i) {  // reach the steady circle
        drive();
        // Steps the physics world directly and not the runtime, so the rest of the frame is left
        // out of the measurement.
        world.FixedStep(kStep);
    }
    for (auto _ : state) {
        drive();
        world.FixedStep(kStep);
    }
    state.counters["speed_m_s"] = body.Velocity().Magnitude();
}
BENCHMARK(BM_WheelColliderVehicleStep)->Arg(1)->Arg(1200)->Unit(benchmark::kMicrosecond);

void BM_BulletRaycastVehicleStep(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));

    btBoxShape groundShape(btVector3(200, 0.5f, 200));
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&ground);

    btBoxShape chassisBox(btVector3(0.9f, 0.25f, 2.0f));
    btCompoundShape chassisShape;
    // Raises the box by 0.3 like the collider's centre above, while the centre of mass stays at
    // the body's origin.
    chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &chassisBox);
    btVector3 inertia;
    chassisShape.calculateLocalInertia(kMass, inertia);
    btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(kMass, nullptr, &chassisShape, inertia));
    chassis.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
    // A sleeping chassis would be skipped by the solver and make the step look too cheap.
    chassis.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&chassis);

    btDefaultVehicleRaycaster raycaster(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 35000.0f / (kMass / 4);
    tuning.m_suspensionDamping = 4500.0f / (kMass / 4) * 0.5f;
    tuning.m_suspensionCompression = 4500.0f / (kMass / 4) * 0.5f;
    tuning.m_frictionSlip = 1.5f;
    // Bullet wants this one in centimetres: 0.2 m becomes 20.
    tuning.m_maxSuspensionTravelCm = kSuspension * 100;
    btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
    // Right is x, up is y and forward is z, as in kWheelPlaces.
    vehicle.setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        const Vector3& p = kWheelPlaces[i];
        // The suspension ray points down and the axle along -x; the last argument marks wheels 0
        // and 1 as front wheels.
        vehicle.addWheel(btVector3(p.x, p.y, p.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), kSuspension, kRadius,
                         tuning, i < 2);
    }
    // Registers the vehicle to be updated within stepSimulation, so the timed step includes its
    // rays and tyre forces.
    world.addAction(&vehicle);
    auto drive = [&] {
        const float speed = vehicle.getCurrentSpeedKmHour() / 3.6f;
        // The speed is converted from km/h to m/s first. At 7.75 m/s each front wheel gets 4000 *
        // 0.25 = 1000 N, and the limit of 2000 N is reached 0.5 m/s off the target.
        const float force = std::clamp(4000.0f * (kTargetSpeed - speed), -2000.0f, 2000.0f);
        for (int i = 0; i < 2; ++i) {
            vehicle.applyEngineForce(force, i);
            vehicle.setSteeringValue(kSteer * SIMD_RADS_PER_DEG, i);
        }
    };
    for (int i = 0; i < 500; ++i) {
        drive();
        // Zero maximum sub-steps makes this one step of exactly kStep, matching FixedStep in the
        // other benchmark.
        world.stepSimulation(kStep, 0, kStep);
    }
    for (auto _ : state) {
        drive();
        world.stepSimulation(kStep, 0, kStep);
    }
    state.counters["speed_m_s"] = chassis.getLinearVelocity().length();
    // These locals are destroyed before the world, whose destructor still visits the objects left
    // in it, so they are taken out first.
    world.removeAction(&vehicle);
    world.removeRigidBody(&chassis);
    world.removeRigidBody(&ground);
}
BENCHMARK(BM_BulletRaycastVehicleStep)->Unit(benchmark::kMicrosecond);

}  // namespace
