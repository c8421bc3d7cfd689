// Cooperative per-frame sequence owned by a behaviour (coroutine). Stopped by its handle, or when
// its owner is disabled or destroyed; a stopped routine never resumes.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/RoutineStorage.h"
#include "engine/core/Task.h"

namespace Engine {

class Behaviour;
class Routine;

// Shared between the routine's frame, its owner and its handles. It and its token live in recycled
// blocks (RoutineStorage), as the frame does.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> frame;  // null once finished or stopped
    std::shared_ptr<char> token =   // expires when stopped
        std::allocate_shared<char>(RoutineStorage::Allocator<char>{}, 0);
    Behaviour* owner = nullptr;
    bool running = false;        // inside resume right now
    bool stopRequested = false;  // stop asked while running: finish after the resume

    bool Finished() const { return !frame; }
    // Resumes the frame; finishes it when it completes or a stop was asked meanwhile.
    void Resume();
    void Stop();
};

// Handle returned by StartRoutine; empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->Finished();
    }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace Detail {
template <class T>
inline constexpr bool IsTask = false;
template <class T>
inline constexpr bool IsTask<Task<T>> = true;

// Waits until a condition holds, checked once a frame (defined in Awaitables.h).
template <class Pred>
struct PollAwaiter;
template <class T>
auto PollTask(const Task<T>& task);
template <class H>
auto PollRoutine(const H& handle);
}  // namespace Detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state =
            std::allocate_shared<RoutineState>(RoutineStorage::Allocator<RoutineState>{});

        // The frame itself comes from the recycled blocks too.
        static void* operator new(std::size_t bytes) { return RoutineStorage::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { RoutineStorage::Release(frame, bytes); }

        Routine get_return_object() {
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept { Log::Exception(std::current_exception()); }

        // Scheduler entries of this routine are dropped once the token expires.
        std::weak_ptr<const void> Guard() const { return state->token; }
        RoutineState* RoutineOf() const { return state.get(); }

        // A routine polls tasks and other routines instead of becoming their continuation, so
        // stopping it never leaves a dangling resume behind.
        template <class T>
        auto await_transform(const Task<T>& task) {
            return Detail::PollTask(task);
        }
        template <class H>
            requires std::same_as<H, RoutineHandle>
        auto await_transform(const H& handle) { return Detail::PollRoutine(handle); }
        template <class A>
            requires(!std::same_as<std::remove_cvref_t<A>, RoutineHandle> && !Detail::IsTask<std::remove_cvref_t<A>>)
        A && await_transform(A&& awaitable) { return std::forward<A>(awaitable); }
    };

    Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        // Never started: free the frame.
        if (state_ && state_->frame && !state_->owner) {
            auto f = std::exchange(state_->frame, {});
            f.destroy();
        }
    }

    std::shared_ptr<RoutineState> TakeState() { return std::move(state_); }

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

}  // namespace Engine
