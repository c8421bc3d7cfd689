// Steps every running tween once a frame, after LateUpdate and before anything draws: scaled
// tweens by the game's frame time (nothing at time scale 0), real-time tweens by real time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

class TweenRunner : public RuntimeModule {
public:
    explicit TweenRunner(Runtime& runtime) : runtime_(runtime) {}

    int Order() const override { return -1000; }
    void Render() override { Step(runtime_.Time().deltaTime, runtime_.Time().unscaledDeltaTime); }

    void Add(std::shared_ptr<TweenCore> tween) { pending_.push_back(std::move(tween)); }
    // Advances the tweens (scaled and real seconds).
    void Step(float scaledDelta, float realDelta);
    // Tweens bound to the object; killed (completed first when asked). Returns how many.
    int Kill(const std::weak_ptr<const void>& token, bool complete);
    void KillAll(bool complete);
    std::size_t ActiveCount() const;

private:
    void Merge();

    Runtime& runtime_;
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;  // made since the last step
};

}  // namespace Engine::Tweening
