/*
 * Creates the car from its template at the course's start pose and keeps references to it and its
 * controller. StartPose also serves CarResetter, so spawning and resetting use the same place.
 */
#include "driving/car/CarSpawner.h"

#include "driving/car/CarController.h"
#include "driving/car/CarResetter.h"
#include "driving/core/GameManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Log.h"

namespace Zorvik::Car {

Core::IRunCar* CarSpawner::Car() const { return carController.Get(); }

std::pair<Engine::Vector3, Engine::Vector3> CarSpawner::StartPose() const {
    const Core::TrackSpawner* course = trackSpawner.Get();
    // The spawner's own course comes first, then the run's.
    if (!course) {
        if (const Core::GameManager* run = Core::GameManager::Instance()) course = run->trackSpawner.Get();
    }
    if (!course) return {};
    return course->StartTrack();
}

void CarSpawner::SpawnCar() {
    if (!carTemplate) {
        Engine::Log::Error("CarSpawner: no car template");
        return;
    }
    const auto [position, euler] = StartPose();
    Engine::GameObject& created = Engine::Instantiate(*carTemplate, position, Engine::Quaternion::Euler(euler));
    car = &created;
    carController = created.GetComponent<CarController>();
    // Ties the car to this spawner, so a reset takes its pose and lift from here.
    if (auto* resetter = created.GetComponent<CarResetter>()) resetter->spawner = this;
    // With the default lift, a start height of 2 puts the car at 3.
    created.transform().SetPosition(position + Engine::Vector3::Up() * moveUpY);
}

}  // namespace Zorvik::Car
