// Fades a menu's canvas group in or out over 0.5 s of real time (exponential eases); each request
// completes when the fade ends, also at time scale 0 (pause, result), so those menus take touches.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/menu/ITransition.h"

namespace Quillfen::Menu::Transition {

class TransitionFade : public Engine::Behaviour, public ITransition {
public:
    static constexpr float kDuration = 0.5f;  // animation length and completion wait (s)

    Engine::Task<void> In() override;
    Engine::Task<void> Out() override;

    // The eased share of the way at t in 0..1 of the animation.
    static float EaseIn(float t);
    static float EaseOut(float t);

    bool Finished() const { return finishTransition; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task<void> Begin(bool in);

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;  // the faded group on this object
    bool currentlyIn = false;                          // direction of the running fade
    double transitionStartTime = 0.0;                  // real time since start-up when it began (s)
    bool finishTransition = true;                      // nothing to animate
    float transitionStartValue = 0.0f;                 // alpha when it began (0..1)
};

}  // namespace Quillfen::Menu::Transition
