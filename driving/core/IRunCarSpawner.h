// What the run controller asks of the car spawner: place the car once, then hand it out.
#pragma once

namespace Zorvik::Core {

class IRunCar;

class IRunCarSpawner {
public:
    virtual ~IRunCarSpawner() = default;
    // Creates the car at the stage's start pose.
    virtual void SpawnCar() = 0;
    // The spawned car; null before SpawnCar or once it is gone.
    virtual IRunCar* Car() const = 0;
};

}  // namespace Zorvik::Core
