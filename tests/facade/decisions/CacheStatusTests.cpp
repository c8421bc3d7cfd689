/*
 * Runs a table of cache states through both forms of ShouldRefresh, then invalidates each state
 * and expects a refresh to be due. A case combines a missing, running or finished task with a
 * refresh time before or after the runtime's clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Promise.h"
#include "engine/testing/TestRuntime.h"
#include "facade/CacheStatus.h"

namespace Zorvik {
namespace {

TEST(CacheStatus, ShouldRefreshByTaskKeyAndStaleTime) {
    Engine::Testing::TestRuntime runtime;
    runtime.Seconds(2.0);  // real time 2 s since start
    const double now = runtime->Time().realtimeSinceStartup;
    // Keeps the past time above 0, the value that Invalidate leaves behind.
    ASSERT_GT(now, 1.0);

    enum class TaskState { None, Running, Done };
    struct Case {
        const char* what;
        TaskState task;
        float nextRefresh;
        int askedKey;
        bool expected;         // ShouldRefresh(askedKey)
        bool expectedUnkeyed;  // ShouldRefresh()
    };
    const float past = static_cast<float>(now - 1.0);
    const float future = static_cast<float>(now + 10.0);
    // A running task blocks a refresh even for another key and a past time. Once done, another key
    // asks for one, but only through the keyed form.
    const Case cases[] = {
        {"no task", TaskState::None, future, 7, true, true},
        {"running, other key", TaskState::Running, past, 8, false, false},
        {"done, fresh, same key", TaskState::Done, future, 7, false, false},
        {"done, fresh, other key", TaskState::Done, future, 8, true, false},
        {"done, stale", TaskState::Done, past, 7, true, true},
    };
    for (const Case& c : cases) {
        Engine::Promise<std::string> promise;
        CacheStatus<int, std::string> status;
        status.key = 7;
        status.nextRefresh = c.nextRefresh;
        if (c.task != TaskState::None) status.refreshingTask = promise.GetTask();
        if (c.task == TaskState::Done) promise.TrySetResult(std::string("info"));
        EXPECT_EQ(status.ShouldRefresh(c.askedKey), c.expected) << c.what;
        EXPECT_EQ(status.ShouldRefresh(), c.expectedUnkeyed) << c.what;
        status.Invalidate();
        EXPECT_FALSE(status.refreshingTask.has_value()) << c.what;
        EXPECT_EQ(status.nextRefresh, 0.0f) << c.what;
        EXPECT_TRUE(status.ShouldRefresh(7)) << c.what;
        // Completes the promise after the status has dropped its task, so a late result meets no
        // owner.
        if (c.task == TaskState::Running) promise.TrySetResult(std::string("late"));
    }
}

}  // namespace
}  // namespace Zorvik
