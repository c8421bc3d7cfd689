// Handle to a sequence: a timeline of tweens, intervals and callbacks (see SequenceCore).
// Tweens put into a sequence are driven by it and no longer run on their own.
#pragma once

#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The Tween settings, returning the sequence for further chaining.
    Sequence& SetUpdate(bool realTime) { return Tween::SetUpdate(realTime), *this; }
    Sequence& SetDelay(float seconds) { return Tween::SetDelay(seconds), *this; }
    Sequence& SetTarget(const Object& target) { return Tween::SetTarget(target), *this; }
    Sequence& OnComplete(std::function<void()> callback) { return Tween::OnComplete(std::move(callback)), *this; }

private:
    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace Engine::Tweening
