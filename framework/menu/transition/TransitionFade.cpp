/*
 * Begin records direction, start time and starting alpha, and Update moves the alpha from them
 * each frame. The returned task waits on its own delay of the same length, so it completes even
 * without a canvas group.
 */
#include "framework/menu/transition/TransitionFade.h"

#include <cmath>

#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Quillfen::Menu::Transition {

// Slow start: t = 0.5 gives about 0.006. Zero is special because the formula would give 2^-15
// there.
float TransitionFade::EaseIn(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 15.0f * t - 15.0f); }

// Fast start: t = 0.5 gives about 0.994. Without the case for 1, a fade out would end just above
// alpha 0.
float TransitionFade::EaseOut(float t) { return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -15.0f * t); }

void TransitionFade::Awake() {
    canvasGroup.Reset(GetComponent<Engine::UI::CanvasGroup>());
    if (auto* group = canvasGroup.Get()) group->alpha = 0.0f;
}

Engine::Task<void> TransitionFade::In() { return Begin(true); }

Engine::Task<void> TransitionFade::Out() { return Begin(false); }

Engine::Task<void> TransitionFade::Begin(bool in) {
    currentlyIn = in;
    finishTransition = false;
    transitionStartTime = Engine::Time::RealtimeSinceStartup();
    const auto* group = canvasGroup.Get();
    // Starting from the current alpha avoids a jump when a fade is reversed midway.
    transitionStartValue = group ? group->alpha : 0.0f;
    // Completion follows the clock the fade animates on, so a menu shown while the game is
    // paused (time scale 0) still finishes and takes touches.
    co_await Engine::DelayRealtime(kDuration);
}

void TransitionFade::Update() {
    if (finishTransition) return;
    float t = static_cast<float>((Engine::Time::RealtimeSinceStartup() - transitionStartTime) / kDuration);
    if (t >= 1.0f) {
        t = 1.0f;
        finishTransition = true;
    }
    auto* group = canvasGroup.Get();
    if (!group) return;
    group->alpha = currentlyIn ? Engine::Mathf::Lerp(transitionStartValue, 1.0f, EaseIn(t))
                               : Engine::Mathf::Lerp(transitionStartValue, 0.0f, EaseOut(t));
}

}  // namespace Quillfen::Menu::Transition
