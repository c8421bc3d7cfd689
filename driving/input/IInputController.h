// Role of every control scheme: four values per frame and the event that carries them.
#pragma once

#include "engine/core/Event.h"

namespace Zorvik::Input {

// (horizontal -1 left..+1 right, vertical +1 forward..-1 back, brake held, handbrake held)
using InputEvent = Engine::Event<float, float, bool, bool>;

class IInputController {
public:
    virtual ~IInputController() = default;
    virtual float Vertical() const = 0;
    virtual float Horizontal() const = 0;
    virtual bool Brake() const = 0;
    virtual bool HandBrake() const = 0;
    virtual InputEvent& UpdateInput() = 0;
    // Computes the four values, stores them and raises UpdateInput with them.
    virtual void ReceiveInput() = 0;
};

}  // namespace Zorvik::Input
