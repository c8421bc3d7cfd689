// Multicast event: handlers run in subscription order over a snapshot. A handler bound to an
// object is skipped and dropped once that object is gone. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Subscription token: Disconnect() removes the handler.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> live) : live_(std::move(live)) {}
    void Disconnect() {
        if (auto l = live_.lock()) *l = false;
        live_.reset();
    }
    bool Connected() const {
        auto l = live_.lock();
        return l && *l;
    }

private:
    std::weak_ptr<bool> live_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
    // The handler lives only as long as owner.
    Connection Subscribe(const Object& owner, Handler handler) {
        return Add(std::move(handler), owner.LifeToken(), true);
    }

    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        // The handlers subscribed when the call began, by index: the list only grows while a call
        // runs (pruning waits for the outermost one, Clear ends it), so no copy of it is needed.
        const std::size_t count = slots_.size();
        const std::size_t clears = clears_;
        {
            const Invoking invoking(*this);
            for (std::size_t i = 0; i < count && clears == clears_; ++i) {
                const std::shared_ptr<Slot> slot = slots_[i];  // alive through its handler
                if (!*slot->live) continue;
                if (slot->bound && slot->owner.expired()) {
                    *slot->live = false;
                    continue;
                }
                slot->handler(args...);
            }
        }
        if (depth_ == 0) Prune();
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        for (auto& s : slots_) *s->live = false;
        slots_.clear();
        ++clears_;
    }
    std::size_t Count() const {
        if (depth_ == 0) {
            Prune();
            return slots_.size();
        }
        return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const std::shared_ptr<Slot>& s) {
            return *s->live && !(s->bound && s->owner.expired());
        }));
    }

private:
    struct Slot {
        Handler handler;
        std::weak_ptr<const void> owner;
        bool bound = false;
        std::shared_ptr<bool> live = std::make_shared<bool>(true);
    };

    Connection Add(Handler handler, std::weak_ptr<const void> owner, bool bound) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slot->owner = std::move(owner);
        slot->bound = bound;
        slots_.push_back(slot);
        return Connection(slot->live);
    }

    void Prune() const {
        std::erase_if(slots_,
                      [](const std::shared_ptr<Slot>& s) { return !*s->live || (s->bound && s->owner.expired()); });
    }

    // Counts the calls running, also when a handler throws.
    struct Invoking {
        explicit Invoking(const Event& e) : event(e) { ++event.depth_; }
        ~Invoking() { --event.depth_; }
        Invoking(const Invoking&) = delete;
        Invoking& operator=(const Invoking&) = delete;
        const Event& event;
    };

    mutable std::vector<std::shared_ptr<Slot>> slots_;
    mutable int depth_ = 0;   // Invoke calls running (nested from handlers)
    std::size_t clears_ = 0;  // Clear calls so far
};

}  // namespace Engine
