/*
 * Plays the start lights as one tween sequence, built anew for each cue. Start notes the panel's
 * rest position and subscribes to the start manager's DoneCinematic event, whose timer value goes
 * to PlayAnimation. That method drops the panel, spreads the lights and their sounds over the
 * timer and sends the panel back to rest.
 */
#include "screens/game/StartlightCanvas.h"

#include <cstddef>

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "driving/core/StartManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Menu::Game {

namespace {

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// The rest position is read here, before a cue can move the panel, because PlayAnimation both
// starts from it and returns to it.
void StartlightCanvas::Start() {
    rect.Reset(&Engine::UI::RectTransform::Of(gameObject()));
    const Engine::Vector2 at = rect->AnchoredPosition();
    startPosition = {at.x, at.y, 0.0f};
    if (auto* start = Core::StartManager::Instance()) {
        start->DoneCinematic.Subscribe(*this, [this](float timer) { PlayAnimation(timer); });
    }
}

// The sequence's callbacks hold this object's pointer, so the sequence must not outlive it.
void StartlightCanvas::OnDestroy() { sequence.Kill(); }

void StartlightCanvas::PlaySoundNormal() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SoundPath::SFX_RaceStartTimer);
}

void StartlightCanvas::PlaySoundGo() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SoundPath::SFX_RaceStartGO);
}

void StartlightCanvas::PlayAnimation(float timer) {
    sequence.Kill();
    if (!rect) rect.Reset(&Engine::UI::RectTransform::Of(gameObject()));
    Engine::UI::RectTransform& panel = *rect;
    // A killed sequence can leave the panel part way and some lights lit, so position and alphas
    // are put back before the new one is built.
    panel.SetAnchoredPosition(Flat(startPosition));
    starlightTimer = timer;
    for (auto& light : colourGroup) {
        if (light) light->alpha = 0.0f;
    }

    sequence = Engine::Tweening::Tweens::NewSequence();
    sequence.SetTarget(*this);
    Engine::Tweening::Tween drop = Engine::Tweening::Tweens::AnchorMove(panel, Flat(shownPosition), slideSeconds);
    drop.SetEase(Engine::Tweening::Ease::OutBack);
    sequence.Append(drop);
    const std::size_t n = colourGroup.size();
    if (n < 2) {
        // One light (or none) has no gaps to divide: it comes on at the cue, and the panel stays
        // down for the whole count.
        sequence.InsertCallback(0.0f, [this] { PlaySoundGo(); });
        for (auto& light : colourGroup) {
            if (light) sequence.Insert(0.0f, Engine::Tweening::Tweens::Fade(*light, 1.0f, fadeSeconds));
        }
        sequence.AppendInterval(timer > slideSeconds ? timer - slideSeconds : 0.0f);
    } else {
        sequence.AppendInterval(firstLightDelay - slideSeconds);
        // The last light falls on the timer's end: with 4 lights and a timer of 4 s the gap is 1
        // s, so they start at 1, 2, 3 and 4 s.
        const float gap = (timer - firstLightDelay) / static_cast<float>(n - 1);
        for (std::size_t i = 0; i < n; ++i) {
            const bool last = i + 1 == n;
            sequence.AppendCallback([this, last] { last ? PlaySoundGo() : PlaySoundNormal(); });
            if (colourGroup[i]) {
                sequence.Append(Engine::Tweening::Tweens::Fade(*colourGroup[i], 1.0f, fadeSeconds));
            } else {
                // An empty entry takes as long as a fade, which keeps the later lights on time.
                sequence.AppendInterval(fadeSeconds);
            }
            // The fade counts as part of the gap. The last light gets this wait too, so the panel
            // rises one gap after it started.
            sequence.AppendInterval(gap - fadeSeconds);
        }
    }
    Engine::Tweening::Tween rise = Engine::Tweening::Tweens::AnchorMove(panel, Flat(startPosition), slideSeconds);
    rise.SetEase(Engine::Tweening::Ease::InBack);
    sequence.Append(rise);
}

}  // namespace Zorvik::Menu::Game
