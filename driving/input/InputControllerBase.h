// Shared part of the control schemes: the four values, the event, one ReceiveInput per frame,
// and the subscriptions the scheme joined, all left when the scheme is replaced or destroyed.
#pragma once

#include <vector>

#include "driving/input/IInputController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Zorvik::Input {

class InputControllerBase : public Engine::Behaviour, public IInputController {
public:
    float Vertical() const override { return vertical; }
    float Horizontal() const override { return horizontal; }
    bool Brake() const override { return brake; }
    bool HandBrake() const override { return handBrake; }
    InputEvent& UpdateInput() override { return updateInput; }
    void ReceiveInput() final;

    // Disconnects every subscription the scheme made (its replacement must not leave handlers
    // behind on the restart hub or on widgets that outlive it).
    void LeaveEvents();
    // Subscriptions still held (for checks).
    std::size_t JoinedCount() const;

protected:
    // The scheme's reading of its controls for this frame.
    struct Values {
        float horizontal = 0.0f;  // -1 left .. +1 right
        float vertical = 0.0f;    // +1 forward .. -1 back
        bool brake = false;
        bool handBrake = false;
    };
    virtual Values Read() = 0;
    // Keeps a subscription so that LeaveEvents can end it.
    void Join(Engine::Connection connection) { joined.push_back(connection); }

    void Update() override { ReceiveInput(); }
    void OnDestroy() override { LeaveEvents(); }

    float vertical = 0.0f;
    float horizontal = 0.0f;
    bool brake = false;
    bool handBrake = false;

private:
    InputEvent updateInput;
    std::vector<Engine::Connection> joined;  // subscriptions of this scheme
};

}  // namespace Zorvik::Input
