// The course scene with a minimal car body (a box on the car's layer, tagged as the car) that
// the tests move, freeze and flag as drifting.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "driving/core/GameLayers.h"
#include "driving/core/IRunCar.h"
#include "driving/core/IRunCarSpawner.h"
#include "driving/core/ResetManager.h"
#include "driving/core/SkidmarkWriter.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/driving/core/CourseScene.h"

namespace Zorvik::Testing {

// The car as the run sees it; the test sets its drift flag and moves its body.
class TestCar : public Engine::Behaviour, public Core::IRunCar {
public:
    void DisableMovable() override { movable = false; }
    void SetMovable(bool value) override { movable = value; }
    bool IsMovable() const override { return movable; }
    bool GetDriftingStatus() const override { return drifting; }

    // Drives towards each point in turn at speed (m/s) while movable; stops after the last.
    void DriveThrough(std::deque<Engine::Vector3> points, float speed) {
        route = std::move(points);
        routeSpeed = speed;
    }
    bool Arrived() const { return route.empty() && !halt; }
    void Place(Engine::Vector3 position, float yaw) {
        transform().SetPositionAndRotation(position, Engine::Quaternion::Euler(0, yaw, 0));
        body().SetVelocity({});
        route.clear();
        halt = false;
    }
    Engine::Rigidbody& body() const { return *GetComponent<Engine::Rigidbody>(); }

    bool drifting = false;
    bool movable = true;
    Engine::Vector3 startPosition;
    float startYaw = 0.0f;

protected:
    void Start() override {
        // Stands in for the car resetter: back on the start pose on every restart.
        if (auto* hub = Core::ResetManager::Instance()) {
            hub->Reset.Subscribe(*this, [this] { Place(startPosition, startYaw); });
        }
    }
    void FixedUpdate() override {
        if (halt) {
            body().SetVelocity({});
            halt = false;
        }
        if (route.empty()) return;
        if (!movable) {
            body().SetVelocity({});
            return;
        }
        Engine::Vector3 to = route.front() - transform().Position();
        to.y = 0.0f;
        const float step = routeSpeed * Engine::Time::FixedDeltaTime();
        if (to.Magnitude() <= step) {
            // Lands on the point in this step; stops after the last one.
            route.pop_front();
            body().SetVelocity(to / Engine::Time::FixedDeltaTime());
            halt = route.empty();
            return;
        }
        const Engine::Vector3 heading = to.Normalized();
        transform().SetRotation(Engine::Quaternion::LookRotation(heading));
        body().SetVelocity(heading * routeSpeed);
    }

private:
    std::deque<Engine::Vector3> route;
    float routeSpeed = 0.0f;  // (m/s)
    bool halt = false;        // stop in the next step
};

// Places the test car on the course builder's start pose.
class TestCarSpawner : public Engine::Behaviour, public Core::IRunCarSpawner {
public:
    static constexpr Engine::Vector3 bodySize{1.8f, 1.4f, 4.2f};  // (m)
    static constexpr float bodyLift = 0.1f;                       // gap under the body (m)

    void SpawnCar() override {
        std::pair<Engine::Vector3, Engine::Vector3> pose{};
        if (auto* run = Core::GameManager::Instance(); run && run->trackSpawner) pose = run->trackSpawner->StartTrack();
        Engine::GameObject& object = Engine::GameObject::Create("Car");
        object.SetTag(std::string(Core::GameLayers::Tags::Player));
        object.SetLayer(Core::GameLayers::Car);
        auto& rigidbody = object.AddComponent<Engine::Rigidbody>();
        rigidbody.SetMass(1200.0f);
        rigidbody.SetUseGravity(false);
        rigidbody.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation |
                                 Engine::RigidbodyConstraints::FreezePositionY);
        object.AddComponent<Engine::BoxCollider>(bodySize, Engine::Vector3{0, bodySize.y * 0.5f + bodyLift, 0});
        TestCar& made = object.AddComponent<TestCar>();
        made.startPosition = {pose.first.x, 0.0f, pose.first.z};
        made.startYaw = pose.second.y;
        if (startOverride) {
            made.startPosition = startOverride->first;
            made.startYaw = startOverride->second;
        }
        made.Place(made.startPosition, made.startYaw);
        writer = &object.AddComponent<Core::SkidmarkWriter>();
        car = &made;
    }
    Core::IRunCar* Car() const override { return car.Get(); }

    Engine::Ref<TestCar> car;
    Engine::Ref<Core::SkidmarkWriter> writer;
    std::optional<std::pair<Engine::Vector3, float>> startOverride;  // (position, yaw) instead of the stage's
};

// The course parts of the game with the test car.
class RunScene : public CourseScene {
protected:
    void AddSceneParts() override {
        spawner = &Engine::GameObject::Create("CarSpawner").AddComponent<TestCarSpawner>();
        spawner->startOverride = carStart;
        rig.gameManager->carSpawner = spawner.Get();
    }
    void Load(int stage = 101) {
        CourseScene::Load(stage);
        ASSERT_TRUE(car());
    }
    // Ends the glide and lets the lights run: clock and car free.
    void OpenRun() {
        EndGlide();
        Seconds(4.2f);
        ASSERT_TRUE(run().IsTimeMoving());
    }
    TestCar* car() { return spawner ? spawner->car.Get() : nullptr; }

    Engine::Ref<TestCarSpawner> spawner;
    std::optional<std::pair<Engine::Vector3, float>> carStart;  // the car's first pose, if not the stage's
};

}  // namespace Zorvik::Testing
