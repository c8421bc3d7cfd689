/*
 * Keeps running tweens in active_ and new ones in pending_, which Merge joins at the start of
 * Step, Kill and KillAll. Tween callbacks may call back into the runner and change both lists, so
 * the loops walk a copy, whose shared pointers also keep each tween alive until the loop is done.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Tweening {

void TweenRunner::Merge() {
    for (auto& t : pending_) active_.push_back(std::move(t));
    pending_.clear();
    // A tween can become nested after it was added; its sequence drives it from then on, and
    // keeping it here would advance it twice.
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->completed || t->nested; });
}

void TweenRunner::Step(float scaledDelta, float realDelta) {
    Merge();
    // Callbacks may start or kill tweens: walk a snapshot; new ones wait for the next step.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
    for (const auto& t : snapshot) {
        if (t->killed || t->completed || t->nested) continue;
        try {
            t->Advance(t->realTime ? realDelta : scaledDelta);
        } catch (...) {
            // A tween that throws is dropped without its onKill, and the others still get their
            // step.
            t->killed = true;
            Log::Exception(std::current_exception());
        }
    }
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->completed || t->nested; });
}

int TweenRunner::Kill(const std::weak_ptr<const void>& token, bool complete) {
    Merge();
    int count = 0;
    const std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
    for (const auto& t : snapshot) {
        const bool bound = std::any_of(t->targets.begin(), t->targets.end(), [&](const std::weak_ptr<const void>& w) {
            // Neither orders before the other, so both share one owner. This also works for
            // expired tokens, where lock() would give nothing to compare.
            return !w.owner_before(token) && !token.owner_before(w);
        });
        if (!bound || t->killed) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

void TweenRunner::KillAll(bool complete) {
    Merge();
    const std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
    for (const auto& t : snapshot) t->Kill(complete);
    // Tweens started by the callbacks above wait in pending_ and survive this.
    active_.clear();
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& t : active_) n += !(t->killed || t->completed || t->nested);
    for (const auto& t : pending_) n += !(t->killed || t->completed || t->nested);
    return n;
}

}  // namespace Engine::Tweening
