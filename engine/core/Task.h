// Awaitable asynchronous operation (C++20 coroutine). Starts at once, runs synchronously to its
// first wait, continues on the main thread. Not owned by any scene object.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

struct Unit {};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <class T>
struct TaskState {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;  // the single awaiter, resumed at completion
    bool done = false;
    int taskRefs = 0;       // Task objects that refer to this state
    bool observed = false;  // the outcome was read (an error was handed on)
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState<T>> s = h.promise().state;
            s->done = true;
            std::coroutine_handle<> next = std::exchange(s->continuation, {});
            if (s->error && s->taskRefs == 0 && !next) {
                s->observed = true;
                Log::Exception(s->error);
            }
            h.destroy();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    // A frame destroyed before it finished (its wait was abandoned) takes its awaiter with it, so
    // chains of abandoned waits free themselves instead of leaking.
    ~TaskPromiseBase() {
        if (state && !state->done) {
            if (auto next = std::exchange(state->continuation, {})) next.destroy();
        }
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { this->state->value.emplace(); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using State = Detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) { Retain(); }
    Task(const Task& o) : state_(o.state_) { Retain(); }
    Task(Task&& o) noexcept : state_(std::move(o.state_)) {}
    Task& operator=(Task o) noexcept {
        Release();
        state_ = std::move(o.state_);
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }

    // The outcome of a finished task: its value, or its exception rethrown.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    static Task FromResult(Detail::Stored<T> value = {}) requires(!std::is_void_v<T>) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(std::move(s));
    }
    static Task Completed() requires std::is_void_v<T> {
        auto s = std::make_shared<State>();
        s->value.emplace();
        s->done = true;
        return Task(std::move(s));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept { state->continuation = h; }
        T await_resume() {
            state->observed = true;
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const {
        if (!state_) throw std::logic_error("awaiting an empty Task");
        return Awaiter{state_};
    }

    const std::shared_ptr<State>& StateForPolling() const { return state_; }

private:
    void Retain() {
        if (state_) ++state_->taskRefs;
    }
    void Release() {
        if (!state_) return;
        // The last Task object gone: nobody can read a stored failure any more.
        if (--state_->taskRefs == 0 && state_->done && state_->error && !state_->observed) {
            state_->observed = true;
            Log::Exception(state_->error);
        }
        state_.reset();
    }

    std::shared_ptr<State> state_;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->state); }
}  // namespace Detail

}  // namespace Engine
