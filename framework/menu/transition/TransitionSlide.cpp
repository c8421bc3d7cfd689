/*
 * Begin records direction, start time and current position, and Update moves the element from them
 * each frame until t reaches 1. The returned task waits on a separate delay of the same length.
 * The hidden place is the default position minus startOffset.
 */
#include "framework/menu/transition/TransitionSlide.h"

#include <cmath>
#include <numbers>

#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen::Menu::Transition {

Engine::Vector3 TransitionSlide::CurrentPosition() const {
    if (const auto* rect = GetComponent<Engine::UI::RectTransform>()) return rect->AnchoredPosition3D();
    return transform().LocalPosition();
}

void TransitionSlide::SetPosition(Engine::Vector3 position) {
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) {
        rect->SetAnchoredPosition3D(position);
    } else {
        transform().SetLocalPosition(position);
    }
}

void TransitionSlide::Awake() {
    // Must be read before the move below, or the hidden position would be taken as the element's
    // place. With place x = 100 and offset 300, the element starts at -200.
    defaultPosition = CurrentPosition();
    SetPosition(defaultPosition - startOffset);
    finishTransition = true;
    currentlyIn = false;
}

Engine::Task<void> TransitionSlide::In() { return Begin(true); }

Engine::Task<void> TransitionSlide::Out() { return Begin(false); }

Engine::Task<void> TransitionSlide::Begin(bool in) {
    currentlyIn = in;
    finishTransition = false;
    transitionStartTime = Engine::Time::RealtimeSinceStartup();
    // A slide reversed midway continues from where the element is, and still takes the full
    // duration.
    transitionStartValue = CurrentPosition();
    // Completes on the clock it animates on (real time), also while the game is paused.
    co_await Engine::DelayRealtime(kDuration);
}

void TransitionSlide::Update() {
    if (finishTransition) return;
    float t = static_cast<float>((Engine::Time::RealtimeSinceStartup() - transitionStartTime) / kDuration);
    // A late frame, say t = 1.06, is clamped so the last step lands on the target.
    if (t >= 1.0f) {
        t = 1.0f;
        finishTransition = true;
    }
    // Maps t to a quarter turn. At t = 0.5 sine gives 0.71 of the way in, and 1 - cosine gives
    // 0.29 of the way out.
    const float angle = t * std::numbers::pi_v<float> / 2.0f;
    SetPosition(currentlyIn ? Engine::Vector3::Lerp(transitionStartValue, defaultPosition, std::sin(angle))
                            : Engine::Vector3::Lerp(transitionStartValue, defaultPosition - startOffset,
                                                    1.0f - std::cos(angle)));
}

}  // namespace Quillfen::Menu::Transition
