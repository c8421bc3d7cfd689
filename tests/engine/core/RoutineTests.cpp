#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Promise.h"
#include "engine/core/RoutineStorage.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

// Counts the frames whose locals were destroyed: a frame freed without running its destructors
// (or never freed) leaves the count short.
struct Sentinel {
    int* destroyed;
    explicit Sentinel(int& count) : destroyed(&count) {}
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
};

struct Runner : Behaviour {
    int finished = 0;
    int framesFreed = 0;
    int* freed = &framesFreed;  // where frames freed are counted; outside to outlive the runner

    // Waits frames, then finishes; bytes of locals keep the frame in a chosen size class.
    template <std::size_t Bytes>
    Routine Wait(int frames) {
        Sentinel sentinel(*freed);
        std::array<char, Bytes> locals{};
        for (int i = 0; i < frames; ++i) {
            locals[static_cast<std::size_t>(i) % Bytes] = static_cast<char>(i);
            co_await NextFrame();
        }
        ++finished;
    }
    Routine Never() {
        Sentinel sentinel(*freed);
        co_await WaitUntil([] { return false; });
    }
    Routine Forever() {
        Sentinel sentinel(*freed);
        for (;;) co_await NextFrame();
    }
    Routine Awaits(Task<int> task) {
        Sentinel sentinel(*freed);
        finished += co_await task;
    }
    // Starts an inner routine on this behaviour and waits for it.
    Routine Outer(int innerFrames) {
        Sentinel sentinel(*freed);
        inner = StartRoutine(Wait<8>(innerFrames));
        co_await inner;
        outerResumedAtFrame = static_cast<int>(Runtime::Current().Time().frameCount);
    }
    RoutineHandle inner;
    int outerResumedAtFrame = -1;
};

class RoutineTest : public ::testing::Test {
protected:
    Testing::TestRuntime runtime;
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, StartingAndStoppingRoutinesReusesTheirStorage) {
    // Frames of several size classes, finished by themselves or stopped while waiting; one frame
    // is too large to be kept and goes to the heap each time without touching the lists.
    auto startAll = [&] {
        std::vector<RoutineHandle> handles;
        handles.push_back(runner.StartRoutine(runner.Wait<8>(1)));
        handles.push_back(runner.StartRoutine(runner.Wait<200>(2)));
        handles.push_back(runner.StartRoutine(runner.Wait<700>(1)));
        handles.push_back(runner.StartRoutine(runner.Wait<4000>(1)));
        handles.push_back(runner.StartRoutine(runner.Forever()));
        return handles;
    };
    auto round = [&] {
        std::vector<RoutineHandle> handles = startAll();
        runtime.Step();
        runner.StopRoutine(handles.back());
        runtime.Frames(2);
        for (const RoutineHandle& h : handles) EXPECT_FALSE(h.IsRunning());
    };
    // The first rounds take blocks from the heap: a routine's state is made before the finished
    // states its owner still lists are let go.
    round();
    round();
    const RoutineStorage::Counters before = RoutineStorage::ThreadCounters();
    constexpr int kRounds = 50;
    for (int i = 0; i < kRounds; ++i) round();
    const RoutineStorage::Counters after = RoutineStorage::ThreadCounters();

    EXPECT_EQ(after.fresh, before.fresh);
    // Every kept routine's frame, state and token came back from the lists.
    EXPECT_GE(after.reused - before.reused, static_cast<std::uint64_t>(kRounds) * 4 * 3);
    EXPECT_EQ(after.kept, before.kept);
    EXPECT_EQ(runner.finished, (kRounds + 2) * 4);
    EXPECT_EQ(runner.framesFreed, (kRounds + 2) * 5);
}

TEST_F(RoutineTest, ARoutineRestartedWhileItsLastRunStillLivesFindsItsBlocksFromTheFirstTime) {
    // The size is used by no other test, so its class starts empty and the first start misses.
    RoutineHandle first = runner.StartRoutine(runner.Wait<400>(3));
    const RoutineStorage::Counters afterFirst = RoutineStorage::ThreadCounters();
    // Replaced while the first still runs, as a new gear shift replaces the last one.
    RoutineHandle second = runner.StartRoutine(runner.Wait<400>(3));
    runner.StopRoutine(first);
    RoutineHandle third = runner.StartRoutine(runner.Wait<400>(3));
    EXPECT_EQ(RoutineStorage::ThreadCounters().fresh, afterFirst.fresh);
    runtime.Frames(5);
    EXPECT_EQ(runner.finished, 2);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(third.IsRunning());
}

TEST_F(RoutineTest, TheListsKeepABoundedNumberOfBlocks) {
    const RoutineStorage::Counters before = RoutineStorage::ThreadCounters();
    constexpr int kMany = 500;
    for (int i = 0; i < kMany; ++i) runner.StartRoutine(runner.Forever());
    runner.StopAllRoutines();
    const RoutineStorage::Counters after = RoutineStorage::ThreadCounters();
    EXPECT_EQ(runner.framesFreed, kMany);
    // Frames, states and tokens: at most three size classes filled to their bound.
    EXPECT_GT(after.kept, before.kept);
    EXPECT_LE(after.kept, 3 * RoutineStorage::kKeptPerClass);
}

TEST_F(RoutineTest, StoppedRoutinesLeaveTheSchedulerAtItsNextPass) {
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 6; ++i) handles.push_back(runner.StartRoutine(runner.Never()));
    runtime.Step();
    EXPECT_EQ(runtime->GetScheduler().PendingCount(), 6u);
    for (int i = 0; i < 6; i += 2) runner.StopRoutine(handles[static_cast<std::size_t>(i)]);
    EXPECT_EQ(runner.framesFreed, 3);  // stopped at once, frames freed
    runtime.Step();
    EXPECT_EQ(runtime->GetScheduler().PendingCount(), 3u);
    // A stopped routine's handle still answers (its state lives on) but never runs again.
    EXPECT_TRUE(handles[0]);
    EXPECT_FALSE(handles[0].IsRunning());
    EXPECT_TRUE(handles[1].IsRunning());
}

TEST_F(RoutineTest, ANestedRoutineIsWaitedForAndOutlivesItsStoppedParent) {
    RoutineHandle outer = runner.StartRoutine(runner.Outer(3));
    EXPECT_TRUE(runner.inner.IsRunning());
    const int startFrame = static_cast<int>(runtime->Time().frameCount);
    runtime.Frames(5);
    EXPECT_FALSE(runner.inner.IsRunning());
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(runner.finished, 1);
    // The inner one finishes in the third frame; the outer one sees that in the next.
    EXPECT_EQ(runner.outerResumedAtFrame, startFrame + 4);

    // The inner routine belongs to the behaviour, not to the routine that started it.
    outer = runner.StartRoutine(runner.Outer(3));
    runtime.Step();
    runner.StopRoutine(outer);
    runtime.Frames(4);
    EXPECT_FALSE(runner.inner.IsRunning());
    EXPECT_EQ(runner.finished, 2);
    EXPECT_EQ(runner.outerResumedAtFrame, startFrame + 4);  // the stopped one never resumed
    EXPECT_EQ(runner.framesFreed, 4);
}

TEST_F(RoutineTest, ARoutineDestroyedWhileSuspendedFreesItsFrameAndIsNeverResumed) {
    Promise<int> promise;
    int framesFreed = 0;
    runner.freed = &framesFreed;
    runner.StartRoutine(runner.Awaits(promise.GetTask()));
    runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Never());
    runtime.Step();
    EXPECT_EQ(framesFreed, 0);
    runtime->Destroy(runner.gameObject());
    runtime.Step();
    EXPECT_EQ(framesFreed, 3);
    promise.TrySetResult(5);  // nobody is left to resume
    runtime.Frames(2);
    EXPECT_EQ(runtime->GetScheduler().PendingCount(), 0u);
}

TEST(RoutineShutdownTest, RoutinesInFlightAreFreedWithTheRuntime) {
    int framesFreed = 0;
    Promise<int> promise;
    {
        Testing::TestRuntime runtime;
        Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
        runner.freed = &framesFreed;
        runner.StartRoutine(runner.Awaits(promise.GetTask()));
        runner.StartRoutine(runner.Forever());
        runner.StartRoutine(runner.Never());
        runner.StartRoutine(runner.Outer(100));  // and its inner one
        runtime.Step();
        // Made, never started: its body (and sentinel) never ran; its object frees the frame, which
        // the sanitizers' leak check sees.
        Routine unstarted = runner.Forever();
        runtime.Step();
        EXPECT_EQ(framesFreed, 0);
    }
    EXPECT_EQ(framesFreed, 5);
    promise.TrySetResult(1);  // the routine that waited on it is gone
}

TEST_F(RoutineTest, ARoutineMadeOnAnotherThreadRunsAndIsFreedHere) {
    std::vector<Routine> made;
    std::thread maker([&] {
        for (int i = 0; i < 4; ++i) made.push_back(runner.Wait<64>(2));
    });
    maker.join();  // the maker's lists are gone with it
    for (Routine& r : made) runner.StartRoutine(std::move(r));
    runtime.Frames(3);
    EXPECT_EQ(runner.finished, 4);
    EXPECT_EQ(runner.framesFreed, 4);
}

}  // namespace
}  // namespace Engine
