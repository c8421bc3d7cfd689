// A timeline of tweens, intervals and callbacks. Appended items follow each other, joined items
// start with the item appended last, inserted items start at a given time. Items run in timeline
// order, so callbacks fire once each, in order, even when one frame passes several of them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

    bool TargetsAlive() const override;

protected:
    void Apply(float time) override;

private:
    struct Item {
        float start = 0.0f;                // s on the sequence's timeline
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
        std::size_t order = 0;  // insertion order among equal starts
    };
    void Add(Item item);

    std::vector<Item> items_;  // sorted by start, then insertion
    float lastStart_ = 0.0f;   // start of the item appended last
    std::size_t counter_ = 0;
};

}  // namespace Engine::Tweening
