// Places the player's car at the stage's start pose, a little above it, and hands it out.
#pragma once

#include <memory>
#include <utility>

#include "driving/core/IRunCarSpawner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Core {
class TrackSpawner;
}

namespace Zorvik::Car {

class CarController;

class CarSpawner : public Engine::Behaviour, public Core::IRunCarSpawner {
public:
    // Creates the car at the course builder's start pose, raised by moveUpY.
    void SpawnCar() override;
    Core::IRunCar* Car() const override;
    float MoveUpY() const { return moveUpY; }
    // The course builder's start pose (position, Euler degrees); zero when there is no course.
    std::pair<Engine::Vector3, Engine::Vector3> StartPose() const;

    std::shared_ptr<const Engine::ObjectTemplate> carTemplate;  // the car, set with the scene
    Engine::Ref<Engine::GameObject> car;                        // the created car
    Engine::Ref<CarController> carController;                   // its controller
    float moveUpY = 1.0f;                                       // height added above the start pose (m)
    Engine::Ref<Core::TrackSpawner> trackSpawner;               // course builder; empty: the run controller's
};

}  // namespace Zorvik::Car
