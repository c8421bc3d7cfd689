// Completion source of a task (a popup's answer, a callback turned into an await). Destroyed
// uncompleted, it frees its waiters without resuming them.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

// A promise and its tasks share one State: GetTask makes a Wait coroutine that parks its handle
// there until TrySetResult or TrySetException stores an outcome and Finish resumes the parked
// handles in order. The first outcome wins. A promise that goes away earlier destroys the parked
// Wait frames through Abandon, so the code after their co_await never runs. A moved-from promise
// has no state; it reads as not completed and refuses outcomes.
template <class T = void>
class Promise {
public:
    Promise() : state_(std::make_shared<State>()) {}
    Promise(Promise&&) noexcept = default;
    Promise& operator=(Promise&& o) noexcept {
        if (this != &o) {
            // Nothing could complete the waiters of the replaced state through this promise any
            // more, so they are freed first.
            Abandon();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;
    ~Promise() { Abandon(); }

    bool IsCompleted() const { return state_ && state_->done; }

    // Completes once; later calls answer false.
    template <class U = T>
    bool TrySetResult(U&& value) requires(!std::is_void_v<T>) {
        if (!state_ || state_->done) return false;
        state_->value.emplace(std::forward<U>(value));
        Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (!state_ || state_->done) return false;
        state_->value.emplace();
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (!state_ || state_->done) return false;
        state_->error = std::move(error);
        Finish();
        return true;
    }

    // A task that finishes with this promise's outcome.
    Task<T> GetTask() const { return Wait(state_); }

private:
    struct State {
        std::optional<Detail::Stored<T>> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

    // Takes the shared pointer by value, so the coroutine's frame keeps the state alive after the
    // promise is gone.
    static Task<T> Wait(std::shared_ptr<State> state) {
        Awaiter awaiter{state};  // a named awaiter: GCC 12 may destroy a braced temporary twice
        co_await awaiter;
        if (state->error) std::rethrow_exception(state->error);
        // The stored value is not moved out, so several tasks of one promise can each read it.
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

    void Finish() {
        // Set before resuming, so a second completion from resumed code is refused and a new wait
        // does not suspend.
        state_->done = true;
        auto waiters = std::move(state_->waiters);
        state_->waiters.clear();
        // Walks a local list, since resumed code may destroy this promise.
        for (auto h : waiters) h.resume();
    }

    void Abandon() {
        if (!state_ || state_->done) return;
        auto waiters = std::move(state_->waiters);
        state_->waiters.clear();
        for (auto h : waiters) h.destroy();
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
