// A cached server value's freshness: when it goes stale and the task that produces it.
#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace Zorvik {

template <class Key, class Value>
struct CacheStatus {
    Key key{};
    float nextRefresh = 0.0f;  // real seconds since start at which the value goes stale
    std::optional<Engine::Task<Value>> refreshingTask;

    bool ShouldRefresh() const {
        if (!refreshingTask) return true;
        if (!refreshingTask->IsCompleted()) return false;
        return nextRefresh < Engine::Time::RealtimeSinceStartup();
    }
    bool ShouldRefresh(const Key& k) const {
        if (!refreshingTask) return true;
        if (!refreshingTask->IsCompleted()) return false;
        if (!(k == key)) return true;
        return nextRefresh < Engine::Time::RealtimeSinceStartup();
    }
    void Invalidate() {
        nextRefresh = 0.0f;
        refreshingTask.reset();
    }
};

}  // namespace Zorvik
