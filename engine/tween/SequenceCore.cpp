/*
 * Keeps tweens and callbacks in a sorted list and plays them against a single time value. Adding
 * an item works out its start, then Add sorts it in and stretches duration, which also serves as
 * the point where the next append begins. Apply walks the list and gives each due tween its own
 * local time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine::Tweening {

void SequenceCore::Add(Item item) {
    item.order = counter_++;
    if (item.tween) {
        item.tween->nested = true;
        // Endless loops have no end inside a timeline: such a tween plays once.
        if (item.tween->loops < 0) item.tween->loops = 1;
        duration = std::max(duration, item.start + item.tween->FullDuration());
    } else {
        duration = std::max(duration, item.start);
    }
    // The new item has the highest order so far, so among equal starts it lands last and runs
    // last.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    items_.insert(at, std::move(item));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    const float start = duration;
    // Taken before the tween's delay is added, so joined tweens apply only their own: appending at
    // 4 s with a 1 s delay starts at 5 s, yet an undelayed join starts at 4 s.
    lastStart_ = start;
    Item item;
    item.start = start + tween->delay;
    item.tween = std::move(tween);
    Add(std::move(item));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Item item;
    item.start = lastStart_ + tween->delay;
    item.tween = std::move(tween);
    Add(std::move(item));
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Item item;
    item.start = at + tween->delay;
    item.tween = std::move(tween);
    Add(std::move(item));
}

void SequenceCore::AppendInterval(float seconds) { duration += std::max(0.0f, seconds); }

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Add(std::move(item));
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const Item& item : items_) {
        if (item.tween && !item.tween->TargetsAlive()) return false;
    }
    return true;
}

void SequenceCore::Apply(float time) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Tested for each item, so a kill during an earlier one stops the rest of the walk.
        if (killed) return;
        Item& item = items_[i];
        if (time < item.start) continue;
        if (item.callback) {
            if (item.fired) continue;
            // Set before the call, so a nested Apply cannot fire it again.
            item.fired = true;
            const auto callback = item.callback;
            callback();
            continue;
        }
        TweenCore& t = *item.tween;
        if (t.killed || t.completed) continue;
        // The item's start already includes the delay, so it is marked as spent here.
        t.delayElapsed = t.delay;
        t.GoTo(std::min(time - item.start, t.FullDuration()));
    }
}

}  // namespace Engine::Tweening
