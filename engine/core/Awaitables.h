// Things a task or a routine can wait for: the next frame, the end of the frame, scaled or real
// delays, a condition (checked once a frame), and several tasks at once.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace Engine {

namespace Detail {

template <class P>
void RegisterWait(std::coroutine_handle<P> h, std::function<bool()> ready, WaitPhase phase) {
    Runtime& runtime = Runtime::Current();
    WaitEntry entry;
    entry.handle = h;
    entry.ready = std::move(ready);
    entry.phase = phase;
    entry.frame = runtime.Time().frameCount;
    if constexpr (requires { h.promise().Guard(); }) {
        entry.guarded = true;
        entry.guard = h.promise().Guard();
        entry.routine = h.promise().RoutineOf();
    }
    runtime.GetScheduler().Add(std::move(entry));
}

struct FrameAwaiter {
    WaitPhase phase;
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        RegisterWait(h, std::move(ready), phase);
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPollAwaiter {
    Task<T> task;
    bool await_ready() const noexcept { return task.IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto state = task.StateForPolling();
        RegisterWait(
            h, [state] { return state->done; }, WaitPhase::Resume);
    }
    decltype(auto) await_resume() const { return task.Result(); }
};

template <class T>
auto PollTask(const Task<T>& task) {
    return TaskPollAwaiter<T>{task};
}

template <class H>
auto PollRoutine(const H& handle) {
    return FrameAwaiter{WaitPhase::Resume, [handle] { return !handle.IsRunning(); }};
}

}  // namespace Detail

// Resumes in the next frame's resume pass.
inline Detail::FrameAwaiter NextFrame() { return {WaitPhase::Resume, nullptr}; }

// Resumes after this frame's rendering, in request order.
inline Detail::FrameAwaiter EndOfFrame() { return {WaitPhase::EndOfFrame, nullptr}; }

// Waits seconds of scaled time (frozen while the time scale is 0).
inline Detail::FrameAwaiter Delay(double seconds) {
    Runtime& runtime = Runtime::Current();
    const double until = runtime.Time().time + seconds;
    return {WaitPhase::Resume, [&runtime, until] { return runtime.Time().time >= until; }};
}

// Waits seconds of real time.
inline Detail::FrameAwaiter DelayRealtime(double seconds) {
    Runtime& runtime = Runtime::Current();
    const double until = runtime.Time().realtimeSinceStartup + seconds;
    return {WaitPhase::Resume, [&runtime, until] { return runtime.Time().realtimeSinceStartup >= until; }};
}

// Waits until condition() holds; checked once a frame, first in the next frame.
inline Detail::FrameAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitPhase::Resume, std::move(condition)};
}

// Finishes when every task finished; the first failure is rethrown after all finished.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace Engine
