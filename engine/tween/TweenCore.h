// The running state of one tween or sequence, shared by its handles and the runner: settings,
// the position on its timeline, and the targets whose lifetime it is bound to.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine::Tweening {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;  // one loop (s)
    float delay = 0.0f;     // before the first loop (s)
    Ease ease = Ease::OutQuad;
    bool realTime = false;  // true: unscaled time, runs while the game is paused
    int loops = 1;          // -1: forever
    LoopType loopType = LoopType::Restart;
    std::vector<std::weak_ptr<const void>> targets;  // any gone: the tween stops silently
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;        // driven by a sequence, not by the runner
    float delayElapsed = 0.0f;  // s
    float position = 0.0f;      // s into the loops (delay excluded)

    float FullDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    virtual bool TargetsAlive() const;
    // Moves to a time in 0..FullDuration: starts on the first call, applies the value, completes at the end.
    void GoTo(float time);
    // Advances by dt seconds (the delay first); true when the tween is over (done or killed).
    bool Advance(float dt);
    // Jumps to the end (callbacks that lie ahead fire in order).
    void Complete();
    void Kill(bool complete);

protected:
    // Captures start values.
    virtual void Startup() {}
    virtual void Apply(float time) = 0;
    // The eased progress 0..1 of the loop that time falls in.
    float Progress(float time) const;
};

}  // namespace Engine::Tweening
