/*
 * Subscribes to the run's reset event and, when it fires, stops the car and moves it to the
 * spawner's start pose plus its lift.
 */
#include "driving/car/CarResetter.h"

#include "driving/car/CarController.h"
#include "driving/car/CarSpawner.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "engine/physics/Rigidbody.h"

namespace Zorvik::Car {

void CarResetter::Awake() {
    carController = GetComponent<CarController>();
    // The hub must exist by now, as this is the only place that subscribes.
    if (auto* hub = Core::ResetManager::Instance())
        resetConnection = hub->Reset.Subscribe(*this, [this] { OnReset(); });
}

CarSpawner* CarResetter::FindSpawner() const {
    // The spawner that made the car wins over the run's.
    if (CarSpawner* own = spawner.Get()) return own;
    if (const Core::GameManager* run = Core::GameManager::Instance()) {
        return dynamic_cast<CarSpawner*>(run->carSpawner.Get());
    }
    return nullptr;
}

void CarResetter::OnReset() {
    // Without this the body would carry its old speed and spin into the new run.
    if (auto* body = GetComponent<Engine::Rigidbody>()) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
    const CarSpawner* origin = FindSpawner();
    // With no spawner the car goes to the zero position and rotation, without lift.
    const auto [position, euler] = origin ? origin->StartPose() : std::pair<Engine::Vector3, Engine::Vector3>{};
    transform().SetPosition(position);
    transform().SetEulerAngles(euler);
    const float lift = origin ? origin->MoveUpY() : 0.0f;
    transform().SetPosition(transform().Position() + Engine::Vector3::Up() * lift);
}

}  // namespace Zorvik::Car
