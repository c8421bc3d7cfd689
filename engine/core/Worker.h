// Runs blocking work on a worker thread; the returned task continues on the main thread.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Promise.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace Engine {

template <class F>
auto RunOnWorker(F work) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    auto promise = std::make_shared<Promise<R>>();
    Task<R> task = promise->GetTask();
    Runtime& runtime = Runtime::Current();
    Scheduler* scheduler = &runtime.GetScheduler();
    runtime.StartWorker([work = std::move(work), promise, scheduler]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                scheduler->Post([promise] { promise->TrySetResult(); });
            } else {
                R result = work();
                scheduler->Post(
                    [promise, result = std::move(result)]() mutable { promise->TrySetResult(std::move(result)); });
            }
        } catch (...) {
            scheduler->Post([promise, error = std::current_exception()] { promise->TrySetException(error); });
        }
    });
    return task;
}

}  // namespace Engine
