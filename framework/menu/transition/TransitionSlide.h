// Slides a menu element between its place and an offset from it over 0.5 s of real time (sine
// eases); each request completes when the slide ends, also at time scale 0.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "framework/menu/ITransition.h"

namespace Quillfen::Menu::Transition {

class TransitionSlide : public Engine::Behaviour, public ITransition {
public:
    static constexpr float kDuration = 0.5f;  // animation length and completion wait (s)

    Engine::Vector3 startOffset{};  // how far the element sits from its place when hidden (canvas units or m)

    Engine::Task<void> In() override;
    Engine::Task<void> Out() override;

    Engine::Vector3 DefaultPosition() const { return defaultPosition; }
    // Anchored 3D position of a UI rectangle, else the local position.
    Engine::Vector3 CurrentPosition() const;
    bool Finished() const { return finishTransition; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task<void> Begin(bool in);
    void SetPosition(Engine::Vector3 position);

    Engine::Vector3 defaultPosition{};       // its place when shown
    bool currentlyIn = false;                // direction of the running slide
    double transitionStartTime = 0.0;        // real time since start-up when it began (s)
    bool finishTransition = true;            // nothing to animate
    Engine::Vector3 transitionStartValue{};  // position when it began
};

}  // namespace Quillfen::Menu::Transition
