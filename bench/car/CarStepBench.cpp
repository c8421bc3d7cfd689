// Cost of one fixed step of the player's car circling at 60 km/h on flat ground: the controller,
// its four wheels and their 1200 tyre sub-steps, the whole world step and the frame around it.
// Beside it Bullet's own raycast vehicle with the same mass, wheel layout and radius, and the
// ratio of the two.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/car/CarContent.h"
#include "content/car/CarTemplate.h"
#include "content/car/CarTunings.h"
#include "driving/car/CarController.h"
#include "driving/core/StartManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

using namespace Engine;
using Zorvik::CarId;

// BulletVehicle and CarScene each set up one vehicle from the QuenXR car and offer the same pair
// of calls: Step() closes the speed loop and advances one fixed step, Kmh() reports the speed
// reached. BulletVehicle owns a bare Bullet world, while CarScene runs the whole engine runtime.
// BM_CarFixedStep times the car in the benchmark loop, then times an equal number of Bullet steps
// by hand and reports the ratio as a counter. Every vehicle is warmed up first, so the run from
// standstill is not measured.
constexpr float kStep = 0.02f;       // fixed step (s)
constexpr float kTargetKmh = 60.0f;  // circling speed
constexpr float kSteer = 0.3f;       // steering input of the circle
// 400 steps of 0.02 s are 8 simulated seconds.
constexpr int kWarmUpSteps = 400;    // to reach the steady circle

// Bullet's raycast vehicle set up like the car's tuning.
class BulletVehicle {
public:
    BulletVehicle() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        const Zorvik::Content::CarTuning& t = Zorvik::Content::CarTunings::For(CarId::QuenXR);
        world_.setGravity(btVector3(0, -9.81f, 0));
        // The ground box has a half height of 0.5, so centring it at -0.5 puts its top face at y =
        // 0.
        ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world_.addRigidBody(&ground_);
        // A Bullet body has its centre of mass at its origin. Hanging the box in a compound raises
        // the shape by bodyCenter.y and leaves the mass centre where it is.
        chassisShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, t.bodyCenter.y, 0)),
                                    &chassisBox_);
        btVector3 inertia;
        // The inertia is worked out from the compound's extent, so the box has to be in it by now.
        chassisShape_.calculateLocalInertia(t.mass, inertia);
        chassis_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(t.mass, nullptr, &chassisShape_, inertia));
        chassis_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.05f, 0)));
        // Keeps Bullet from putting the chassis to sleep, which would make later steps cheaper
        // than a driven one.
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(chassis_.get());

        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = t.frontSpring.spring / (t.mass / 4);
        tuning.m_suspensionDamping = t.frontSpring.damper / (t.mass / 4) * 0.5f;
        tuning.m_suspensionCompression = t.frontSpring.damper / (t.mass / 4) * 0.5f;
        tuning.m_frictionSlip = 1.5f;
        tuning.m_maxSuspensionTravelCm = t.suspensionDistance * 100;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), &raycaster_);
        // Axis indices for right, up and forward: x, y and z, matching the wheel places below.
        vehicle_->setCoordinateSystem(0, 1, 2);
        const float top = t.WheelTop();
        const btVector3 places[4] = {{-t.halfTrack, top, t.frontAxle},
                                     {t.halfTrack, top, t.frontAxle},
                                     {-t.halfTrack, top, t.rearAxle},
                                     {t.halfTrack, top, t.rearAxle}};
        // Wheels 0 and 1 are the front pair; Step() drives and steers by these indices, so the
        // order of places matters.
        for (int i = 0; i < 4; ++i) {
            vehicle_->addWheel(places[i], btVector3(0, -1, 0), btVector3(-1, 0, 0), t.suspensionDistance, t.wheelRadius,
                               tuning, i < 2);
        }
        // As an action of the world, the vehicle is updated inside stepSimulation, so its wheel
        // rays and forces are part of the step.
        world_.addAction(vehicle_.get());
    }
    // The members taken out here are declared after world_ and so are destroyed before it. The
    // world's destructor still walks the objects it holds, so they must be gone from it first.
    ~BulletVehicle() {
        world_.removeAction(vehicle_.get());
        world_.removeRigidBody(chassis_.get());
        world_.removeRigidBody(&ground_);
    }

    void Step() {
        const float kmh = vehicle_->getCurrentSpeedKmHour();
        // Proportional control with a limit: at 57 km/h each front wheel gets 400 * 3 = 1200 N,
        // and from 5 km/h off the target the force stays at 2000 N.
        const float force = std::clamp(400.0f * (kTargetKmh - kmh), -2000.0f, 2000.0f);
        for (int i = 0; i < 2; ++i) {
            vehicle_->applyEngineForce(force, i);
            // 0.3 * 36.84 is about 11.05 degrees, or 0.193 rad, the unit Bullet takes.
            vehicle_->setSteeringValue(kSteer * 36.84f * SIMD_RADS_PER_DEG, i);
        }
        // With zero as the maximum of sub-steps Bullet takes the given time as one single step, so
        // each call costs exactly one step.
        world_.stepSimulation(kStep, 0, kStep);
    }
    float Kmh() const { return vehicle_->getCurrentSpeedKmHour(); }

private:
    // The order of these members matters: the world keeps pointers to the four above it, and each
    // body is built from a shape declared before it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_{btVector3(200, 0.5f, 200)};
    btRigidBody ground_{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape_)};
    btBoxShape chassisBox_{btVector3(0.85f, 0.25f, 1.95f)};
    btCompoundShape chassisShape_;
    std::unique_ptr<btRigidBody> chassis_;
    btDefaultVehicleRaycaster raycaster_{&world_};
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

// The player's car on a flat triangle-mesh road, driven round a circle.
class CarScene {
public:
    CarScene() {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        Zorvik::Content::CarContent::Register(runtime_->Resources());
        Zorvik::Core::StartManager::IsCinematic = false;
        GameObject& ground = GameObject::Create("Ground");
        ground.SetTag("Land");
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-1000, 0, -1000}, {-1000, 0, 1000}, {1000, 0, 1000}, {1000, 0, -1000}};
        // Both triangles share the diagonal 0-2 and are wound so that the cross product of their
        // first two edges points up.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        ground.AddComponent<MeshCollider>(mesh);
        car_ = Instantiate(Zorvik::Content::CarTemplate::ForVariant(CarId::QuenXR), Vector3{0, 0.05f, 0},
                           Quaternion::Identity())
                   .GetComponent<Zorvik::Car::CarController>();
    }
    ~CarScene() { Zorvik::LocalData::PersistentLocalData::ClearData(); }

    void Step() {
        // The aim is 2 km/h above the target because a proportional throttle needs some error to
        // hold speed: at 60 km/h it gives 2 / 4 = 0.5, at 58 and below full throttle, and from
        // 61.8 up the floor of 0.05.
        const float throttle = std::clamp((kTargetKmh + 2.0f - car_->Speed()) / 4.0f, 0.05f, 1.0f);
        car_->ReceiveInput(kSteer, throttle, false, false);
        runtime_.Step(kStep);
    }
    float Kmh() const { return car_->Speed(); }

private:
    Testing::TestRuntime runtime_;
    // Points into the instantiated car and is not owned here.
    Zorvik::Car::CarController* car_ = nullptr;
};

void BM_CarFixedStep(benchmark::State& state) {
    CarScene scene;
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    // Counted by hand so that the Bullet loop below can repeat exactly this number.
    std::int64_t steps = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.Step();
        ++steps;
    }
    const double carSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["km_h"] = scene.Kmh();

    // The same number of steps of Bullet's vehicle, for the ratio.
    BulletVehicle bullet;
    for (int i = 0; i < kWarmUpSteps; ++i) bullet.Step();
    const auto bulletStart = std::chrono::steady_clock::now();
    // Runs after the benchmark loop has ended, so it adds nothing to the time reported for the
    // car.
    for (std::int64_t i = 0; i < steps; ++i) bullet.Step();
    const double bulletSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count();
    // Seconds per step turned into microseconds: 0.003 s over 1000 steps gives 3. The lower bound
    // of 1 keeps the division defined without steps.
    state.counters["bullet_vehicle_us"] = bulletSeconds / static_cast<double>(std::max<std::int64_t>(steps, 1)) * 1e6;
    // Both times cover the same number of steps, so their quotient is the ratio per step; 2 means
    // the car costs twice as much.
    state.counters["times_bullet_vehicle"] = bulletSeconds > 0 ? carSeconds / bulletSeconds : 0.0;
}
BENCHMARK(BM_CarFixedStep)->Unit(benchmark::kMicrosecond);

void BM_BulletVehicleLikeTheCar(benchmark::State& state) {
    BulletVehicle vehicle;
    for (int i = 0; i < kWarmUpSteps; ++i) vehicle.Step();
    for (auto _ : state) vehicle.Step();
    state.counters["km_h"] = vehicle.Kmh();
}
BENCHMARK(BM_BulletVehicleLikeTheCar)->Unit(benchmark::kMicrosecond);

}  // namespace
