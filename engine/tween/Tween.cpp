/*
 * Passes chained settings and playback commands on to the shared TweenCore, so every handle to
 * that core sees the change. An empty handle skips the work and still returns itself, which keeps
 * chains free of checks. Delay and loops are taken only until the core has started; the other
 * settings are stored at any time.
 */
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) core_->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->started) {
        // Zero loops would leave a timeline of no length, so it plays once; a negative count is
        // kept and loops forever.
        core_->loops = loops == 0 ? 1 : loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Adds to earlier targets rather than replacing them; losing any one stops the tween.
    if (core_) core_->targets.push_back(target.LifeToken());
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    if (core_) core_->Complete();
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

}  // namespace Engine::Tweening
