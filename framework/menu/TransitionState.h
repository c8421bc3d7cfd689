// Runs the in or out transitions of a menu's object and its children, and reconciles opposite
// requests: they are settled at the end of the frame, the last one of a frame wins, and a request
// made while the opposite animation runs is carried out after it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

namespace Quillfen::Menu {

class TransitionState : public Engine::Behaviour {
public:
    // True when this request ran the transitions to the end; false when nothing ran (already in
    // that state) or the request was overtaken by the opposite one.
    Engine::Task<bool> In();
    Engine::Task<bool> Out();

    // The state last requested (true after In, false after Out).
    bool ShouldActive() const { return shouldActive; }
    void SetShouldActive(bool value) { shouldActive = value; }
    // Whether the transitions last ran through to the shown state.
    bool CurrentActive() const { return currentActive; }

private:
    Engine::Task<bool> Run(bool in);
    Engine::Task<void> RunTransitions(bool in);

    bool shouldActive = false;   // state last requested
    bool currentActive = false;  // the transitions last ran through to the shown state
};

}  // namespace Quillfen::Menu
