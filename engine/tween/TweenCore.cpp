/*
 * Runs one tween's timeline: Advance uses up the delay and hands the new position to GoTo, which
 * starts the tween once, applies the value and completes it at the end. Complete takes the same
 * path in one jump. GoTo tests killed again after onStart, Apply and onUpdate, since a callback
 * may kill the tween.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace Engine::Tweening {

bool TweenCore::TargetsAlive() const {
    for (const auto& t : targets) {
        if (t.expired()) return false;
    }
    return true;
}

float TweenCore::Progress(float time) const {
    if (duration <= 0.0f) return Easing::Evaluate(ease, 1.0f);
    float local = time;
    int loop = 0;
    if (time >= FullDuration()) {
        // Stays in the last loop at its full length. With duration 2 and 3 loops, time 6 gives
        // loop 2 and t = 1; the division below would give loop 3 and t = 0, a snap back to the
        // start.
        loop = loops < 0 ? 0 : loops - 1;
        local = duration;
    } else {
        loop = static_cast<int>(std::floor(time / duration));
        local = time - static_cast<float>(loop) * duration;
    }
    float t = local / duration;
    // Odd loops run backwards: with duration 2, time 2.5 is loop 1, local 0.5, so t = 0.25 becomes
    // 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return Easing::Evaluate(ease, t);
}

void TweenCore::GoTo(float time) {
    if (killed || completed) return;
    if (!started) {
        started = true;
        Startup();
        if (onStart) onStart();
        if (killed) return;
    }
    const float end = FullDuration();
    position = time < end ? time : end;
    Apply(position);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    if (position >= end) {
        completed = true;
        if (onComplete) onComplete();
    }
}

bool TweenCore::Advance(float dt) {
    if (killed || completed) return true;
    if (paused) return false;
    if (!TargetsAlive()) {
        killed = true;
        return true;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return false;
        // Only the time left after the delay moves the tween: delay 0.5, elapsed 0.4 and dt 0.25
        // leave 0.15.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    GoTo(position + dt);
    return completed || killed;
}

void TweenCore::Complete() {
    // An endless tween has no end to jump to.
    if (killed || completed || loops < 0) return;
    if (!TargetsAlive()) {
        killed = true;
        return;
    }
    delayElapsed = delay;
    GoTo(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) Complete();
    // Set before onKill, so a Kill from inside that callback returns at once.
    killed = true;
    if (onKill) onKill();
}

}  // namespace Engine::Tweening
