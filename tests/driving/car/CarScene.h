// Builders shared by the car tests: flat ground, the player's car of a variant and a driver that
// feeds the controller one frame of input per fixed step.
#pragma once

#include <memory>

#include "content/car/CarContent.h"
#include "content/car/CarTemplate.h"
#include "driving/car/CarController.h"
#include "driving/car/MyWheelCollider.h"
#include "driving/core/StartManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Car::Testing {

inline constexpr float kStep = 0.02f;  // one frame of this length runs exactly one fixed step (s)

// A test world with the car's resources registered and a fresh modification record.
class CarWorld {
public:
    CarWorld() {
        LocalData::PersistentLocalData::ClearData();
        Content::CarContent::Register(runtime->Resources());
        Core::StartManager::IsCinematic = false;
    }
    ~CarWorld() {
        LocalData::PersistentLocalData::ClearData();
        Core::StartManager::IsCinematic = true;
    }

    // A flat road two kilometres across, tagged as land.
    Engine::GameObject& Ground() {
        Engine::GameObject& ground = Engine::GameObject::Create("Ground");
        ground.SetTag("Land");
        auto mesh = std::make_shared<Engine::TriangleMesh>();
        constexpr float h = 1000.0f;
        mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        ground.AddComponent<Engine::MeshCollider>(mesh);
        return ground;
    }

    // The variant's car, stored as the player's choice so that its own model is loaded.
    CarController& Car(CarId variant, Engine::Vector3 position = {0, 0.05f, 0}) {
        (void)LocalData::PersistentLocalData::SetModel(variant);
        Engine::GameObject& car =
            Engine::Instantiate(Content::CarTemplate::ForVariant(variant), position, Engine::Quaternion::Identity());
        return *car.GetComponent<CarController>();
    }

    // One fixed step with the input scheme's four values.
    void Drive(CarController& car, float horizontal, float vertical, bool brake = false, bool handBrake = false) {
        car.ReceiveInput(horizontal, vertical, brake, handBrake);
        runtime.Step(kStep);
    }

    Engine::Testing::TestRuntime runtime;
};

}  // namespace Zorvik::Car::Testing
