// Handle to a tween (or sequence): settings are chained on it while it is fresh; it can be
// killed (without completing unless asked), completed, paused and asked whether it still runs.
// An empty or finished handle is harmless to use.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // true: runs on real time, also while the time scale is 0.
    Tween& SetUpdate(bool realTime);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Stops silently once the object is destroyed.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is (complete: jumps to the end first, OnComplete included).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // Still running or waiting (not finished, not killed).
    bool IsActive() const { return core_ && !core_->killed && !core_->completed; }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    bool IsComplete() const { return core_ && core_->completed; }
    float Duration() const { return core_ ? core_->duration : 0.0f; }
    // Seconds played since the delay ended.
    float Elapsed() const { return core_ ? core_->position : 0.0f; }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace Engine::Tweening
