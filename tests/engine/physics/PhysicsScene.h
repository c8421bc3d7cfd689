// Builders shared by the physics tests: ground, boxes and a four-wheel test vehicle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/TestRuntime.h"

namespace Engine::PhysicsScene {

inline constexpr float kStep = 0.02f;  // one frame of this length runs exactly one fixed step

// A flat static slab whose top face is at height top.
inline GameObject& Ground(float top = 0.0f, std::string tag = "Land") {
    GameObject& g = GameObject::Create("Ground");
    g.SetTag(std::move(tag));
    g.transform().SetPosition({0, top - 0.5f, 0});
    g.AddComponent<BoxCollider>(Vector3{400, 1, 400});
    return g;
}

inline GameObject& Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, float mass = 1.0f) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>(size);
    o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
}

// A 1200 kg car-like body: chassis box above four wheels at (±0.8, 0, ±1.3), radius 0.35,
// suspension 0.2 resting at half travel, so the body origin rests 0.45 above the ground.
struct Vehicle {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right

    static constexpr float kMass = 1200.0f;
    static constexpr float kRestHeight = 0.45f;  // body origin above the ground at rest (m)

    float Speed() const { return Vector3::Dot(body->Velocity(), root->transform().Forward()); }
    void Drive(float frontTorque) {
        wheels[0]->SetMotorTorque(frontTorque);
        wheels[1]->SetMotorTorque(frontTorque);
    }
    void Brake(float front, float rear) {
        wheels[0]->SetBrakeTorque(front);
        wheels[1]->SetBrakeTorque(front);
        wheels[2]->SetBrakeTorque(rear);
        wheels[3]->SetBrakeTorque(rear);
    }
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
};

inline Vehicle MakeVehicle(int substeps, Vector3 position = {0, 0.5f, 0}) {
    Vehicle v;
    v.root = &GameObject::Create("Car");
    v.root->SetTag("Player");
    v.root->transform().SetPosition(position);
    v.root->AddComponent<BoxCollider>(Vector3{1.8f, 0.5f, 4.0f}, Vector3{0, 0.3f, 0});
    v.body = &v.root->AddComponent<Rigidbody>();
    v.body->SetMass(Vehicle::kMass);
    const Vector3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        GameObject& w = GameObject::Create(names[i], &v.root->transform());
        w.transform().SetLocalPosition(places[i]);
        auto& wheel = w.AddComponent<WheelCollider>();
        wheel.SetRadius(0.35f);
        wheel.SetSuspensionDistance(0.2f);
        wheel.SetMass(Vehicle::kMass / 15.0f);
        wheel.SetWheelDampingRate(0.1f);
        wheel.SetSuspensionSpring({35000.0f, 4500.0f, 0.5f});
        wheel.SetForwardFriction({0.4f, 1.0f, 0.8f, 0.5f, 1.5f});
        wheel.SetSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, i < 2 ? 1.5f : 1.8f});
        wheel.ConfigureVehicleSubsteps(500.0f, substeps, substeps);
        v.wheels.push_back(&wheel);
    }
    return v;
}

}  // namespace Engine::PhysicsScene
