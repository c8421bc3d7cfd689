// Puts the car back on the start pose, still and a little above it, when the run restarts.
#pragma once

#include "driving/core/IResetter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Zorvik::Car {

class CarController;
class CarSpawner;

class CarResetter : public Engine::Behaviour, public Core::IResetter {
public:
    void OnReset() override;

    Engine::Ref<CarController> carController;  // the controller on the same object
    Engine::Ref<CarSpawner> spawner;           // the spawner that created the car; empty: the run controller's

protected:
    void Awake() override;

private:
    CarSpawner* FindSpawner() const;

    Engine::Connection resetConnection;
};

}  // namespace Zorvik::Car
