// The start lights: on the start sequencer's cue the panel drops in, the lights come on one after
// the other (the last exactly when clock and car are freed) and the panel goes back up. Runs on
// scaled time, so a pause freezes it; a new cue kills the running sequence.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Zorvik::Menu::Game {

class StartlightCanvas : public Engine::Behaviour {
public:
    static constexpr float slideSeconds = 0.2f;                          // drop in and out (s)
    static constexpr float firstLightDelay = 1.0f;                       // cue to the first light (s)
    static constexpr float fadeSeconds = 0.3f;                           // each light's fade in (s)
    static constexpr Engine::Vector3 shownPosition{0.0f, -10.0f, 0.0f};  // anchored position while lit

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> colourGroup;  // one per light, in lighting order
    Engine::Tweening::Sequence sequence;                            // the running sequence
    Engine::Vector3 startPosition;                                  // anchored position at rest
    Engine::Ref<Engine::UI::RectTransform> rect;                    // the panel's rectangle
    float starlightTimer = 0.0f;                                    // the last cue's length (s)

    // The cue: timer is the start lights' length (s).
    void PlayAnimation(float timer);
    void PlaySoundNormal();
    void PlaySoundGo();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zorvik::Menu::Game
