// The car as the run's parts see it: frozen or free to drive, and whether it drifts.
#pragma once

namespace Zorvik::Core {

class IRunCar {
public:
    virtual ~IRunCar() = default;
    // Movable flag false; engine and tyre sounds stop.
    virtual void DisableMovable() = 0;
    // The movable flag itself (the start lights free the car this way; no sound is started).
    virtual void SetMovable(bool movable) = 0;
    virtual bool IsMovable() const = 0;
    // True while at least one wheel reports a drift.
    virtual bool GetDriftingStatus() const = 0;
};

}  // namespace Zorvik::Core
