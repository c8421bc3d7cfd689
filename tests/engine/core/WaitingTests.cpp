/*
 * Covers code that waits: Task and Routine coroutines suspended on frames, delays, promises, the
 * end of a frame or a worker thread, and Event handlers that change during a call. Small
 * coroutines write their progress into variables owned by the test, and the test moves the runtime
 * by hand and looks at those variables between steps. A coroutine runs inside the call that
 * creates or starts it up to its first real wait; after that, frame and time waits go on while the
 * runtime steps, and a promise resumes its waiting tasks inside TrySetResult. Variables passed by
 * reference have to outlive the coroutine that writes to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

class WaitingTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so each test gets its own runtime. It is
    // destroyed after the locals of the test body, so Task and Promise locals go while it still
    // exists.
    Testing::TestRuntime runtime;
};

Task<int> Immediate(std::vector<std::string>& log) {
    log.push_back("body");
    co_return 7;
}

Task<void> AwaitsImmediate(std::vector<std::string>& log) {
    log.push_back("before");
    // Immediate has already reached its co_return when it is awaited, so this wait does not
    // suspend and v is 7 without any Step.
    const int v = co_await Immediate(log);
    log.push_back("after " + std::to_string(v));
}

TEST_F(WaitingTest, TaskRunsSynchronouslyAndContinuesSynchronouslyOnAFinishedTask) {
    std::vector<std::string> log;
    Task<void> t = AwaitsImmediate(log);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "body", "after 7"}));
}

Task<void> WaitsFrames(int& stage) {
    stage = 1;
    co_await NextFrame();
    stage = 2;
    co_await NextFrame();
    stage = 3;
}

TEST_F(WaitingTest, TaskSuspendsUntilTheNextFrame) {
    int stage = 0;
    // The call itself runs the body to its first wait, which is why stage is 1 before any Step.
    // Each Step then passes exactly one NextFrame.
    Task<void> t = WaitsFrames(stage);
    EXPECT_EQ(stage, 1);
    runtime.Step();
    EXPECT_EQ(stage, 2);
    runtime.Step();
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(t.IsCompleted());
}

Task<void> Throws() {
    // The wait comes first so that the exception is raised during a later Step and not inside the
    // call that creates the task.
    co_await NextFrame();
    throw std::runtime_error("task failed quietly");
}

Task<void> Catches(std::string& caught) {
    try {
        co_await Throws();
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

// Two copies of Throws fail in the same Step. The awaited one rethrows in Catches; the other lost
// its Task at the closing brace, yet still runs and ends in the log. The count is 1 and not 2
// because a caught exception is not logged.
TEST_F(WaitingTest, ExceptionsTravelToTheAwaiterAndFireAndForgetOnesReachTheLog) {
    std::string caught;
    Task<void> awaited = Catches(caught);
    { [[maybe_unused]] auto dropped = Throws(); }
    runtime.Step();
    EXPECT_EQ(caught, "task failed quietly");
    EXPECT_EQ(runtime.Logs().Count(LogLevel::Exception), 1u);
}

Task<int> AwaitsPromise(Promise<int>& promise, bool& resumed) {
    // The promise is used only before the suspension, so a test may destroy it while this
    // coroutine is still waiting.
    const int v = co_await promise.GetTask();
    resumed = true;
    co_return v;
}

Task<void> AwaitsChain(Promise<int>& promise, bool& resumed, bool& outerResumed) {
    co_await AwaitsPromise(promise, resumed);
    outerResumed = true;
}

TEST_F(WaitingTest, PromiseCompletesItsWaiters) {
    Promise<int> promise;
    bool resumed = false;
    Task<int> t = AwaitsPromise(promise, resumed);
    EXPECT_FALSE(t.IsCompleted());
    // The waiter resumes inside this call: resumed is checked with no Step in between. The first
    // result wins, so the attempt with 43 returns false and t still yields 42.
    EXPECT_TRUE(promise.TrySetResult(42));
    EXPECT_FALSE(promise.TrySetResult(43));
    EXPECT_TRUE(resumed);
    EXPECT_EQ(t.Result(), 42);
}

TEST_F(WaitingTest, PromiseDestroyedUncompletedResumesNobodyAndFreesTheChain) {
    bool resumed = false;
    bool outerResumed = false;
    // Declared outside the block so that it outlives the promise and can still be asked for its
    // state.
    Task<void> chain;
    {
        Promise<int> promise;
        chain = AwaitsChain(promise, resumed, outerResumed);
    }
    // Gives a stray resume two frames in which to show itself before the flags are checked.
    runtime.Frames(2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(outerResumed);
    EXPECT_FALSE(chain.IsCompleted());
    // LeakSanitizer checks that the abandoned frames were freed.
}

Task<void> Sleeper(double seconds, bool realtime, bool& done) {
    if (realtime) {
        co_await DelayRealtime(seconds);
    } else {
        co_await Delay(seconds);
    }
    done = true;
}

TEST_F(WaitingTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
    bool scaledDone = false;
    bool realDone = false;
    Task<void> a = Sleeper(0.5, false, scaledDone);
    Task<void> b = Sleeper(0.5, true, realDone);
    // The scale changes after both waits have begun, so the freeze has to reach a wait already in
    // progress. One second then passes in steps of 0.1: the real-time wait gets past its 0.5 s,
    // the scaled one gains nothing. The later 0.6 s leaves 0.1 s of slack for rounding.
    Time::SetTimeScale(0.0f);
    runtime.Seconds(1.0f, 0.1f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0f);
    runtime.Seconds(0.6f, 0.1f);
    EXPECT_TRUE(scaledDone);
}

// The counts fit a fixed step of 0.02 s: 0.1 s gives 5 calls, and 2.0 s cut to 1/3 s gives 16,
// since 0.333 / 0.02 is 16.7 and only whole steps run. At scale zero the 0.5 s frame adds none, so
// the total stays 21.
TEST_F(WaitingTest, FixedStepsFollowScaledTimeWithAOneThirdSecondCap) {
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    runtime.Step(0.0f);  // starts it
    runtime.Step(0.1f);
    EXPECT_EQ(c.fixed, 5);
    runtime.Step(2.0f);  // a long hitch simulates at most 1/3 s
    EXPECT_EQ(c.fixed, 5 + 16);
    Time::SetTimeScale(0.0f);
    runtime.Step(0.5f);
    EXPECT_EQ(c.fixed, 21);
}

struct Ordered : Behaviour {
    // Must be set before the first Update, which writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    // The name is taken by value because the coroutine outlives the call; a reference to the
    // caller's temporary string would dangle after the wait.
    Task<void> Wait(std::string name) {
        co_await EndOfFrame();
        log->push_back(name);
    }
    void Update() override {
        log->push_back("update");
        // Requests the two waits once only, however many frames run.
        if (!started) {
            started = true;
            first = Wait("first");
            second = Wait("second");
        }
    }
    void LateUpdate() override { log->push_back("late"); }
    bool started = false;
    Task<void> first, second;
};

TEST_F(WaitingTest, EndOfFrameWaitsRunAfterUpdatesInRequestOrder) {
    std::vector<std::string> log;
    auto& b = GameObject::Create("o").AddComponent<Ordered>();
    b.log = &log;
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "first", "second"}));
}

struct RoutineOwner : Behaviour {
    int ticks = 0;
    // Counts before it waits, so starting it already makes ticks 1 and three frames make 4. The
    // loop has no exit of its own; it ends when the routine is stopped or its owner is destroyed.
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(WaitingTest, DeactivationStopsRoutinesAndDestroyFreesThem) {
    GameObject& o = GameObject::Create("o");
    auto& owner = o.AddComponent<RoutineOwner>();
    RoutineHandle handle = owner.StartRoutine(owner.Ticker());
    EXPECT_EQ(owner.ticks, 1);  // ran at once to its first wait
    runtime.Frames(3);
    EXPECT_EQ(owner.ticks, 4);
    o.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    runtime.Frames(3);
    EXPECT_EQ(owner.ticks, 4);
    // Activating the object again does not revive the stopped routine; a new one must be started,
    // and here that also gives Destroy a live routine to free.
    o.SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
    owner.StartRoutine(owner.Ticker());
    runtime->Destroy(o);
    runtime.Frames(2);
}

struct SelfStopper : Behaviour {
    int after = 0;
    RoutineHandle handle;
    Routine Body() {
        // StartRoutine runs the body up to this wait before it returns, so without it the body
        // would stop a handle that has not been assigned yet.
        co_await NextFrame();
        // The body goes on running after this call until its next co_await, so the coroutine frame
        // has to survive the stop until then. The second wait is never left, and after stays 0.
        StopRoutine(handle);
        co_await NextFrame();
        ++after;
    }
};

TEST_F(WaitingTest, ARoutineThatStopsItselfNeverResumesAgain) {
    auto& s = GameObject::Create("o").AddComponent<SelfStopper>();
    s.handle = s.StartRoutine(s.Body());
    runtime.Frames(4);
    EXPECT_EQ(s.after, 0);
    EXPECT_FALSE(s.handle.IsRunning());
}

struct Poller : Behaviour {
    bool done = false;
    // Taking the task by value keeps it in the coroutine frame for as long as the routine waits.
    Routine Body(Task<int> t) {
        const int v = co_await t;
        done = v == 5;
    }
};

TEST_F(WaitingTest, ARoutineAwaitingATaskPollsItAndSurvivesBeingStoppedFirst) {
    Promise<int> promise;
    GameObject& o = GameObject::Create("o");
    auto& p = o.AddComponent<Poller>();
    p.StartRoutine(p.Body(promise.GetTask()));
    runtime.Step();
    EXPECT_FALSE(p.done);
    promise.TrySetResult(5);
    runtime.Step();
    EXPECT_TRUE(p.done);

    Promise<int> later;
    p.StartRoutine(p.Body(later.GetTask()));
    runtime->Destroy(o);
    runtime.Step();
    later.TrySetResult(1);  // the routine is gone: nothing may resume it
    runtime.Step();
}

TEST_F(WaitingTest, StartingARoutineOnAnInactiveBehaviourIsRefusedAndLogged) {
    GameObject& o = GameObject::Create("lamp");
    auto& owner = o.AddComponent<RoutineOwner>();
    o.SetActive(false);
    RoutineHandle h = owner.StartRoutine(owner.Ticker());
    EXPECT_FALSE(h);
    EXPECT_TRUE(runtime.Logs().Contains("lamp", LogLevel::Error));
}

TEST_F(WaitingTest, EventSkipsADestroyedSubscriberAndHonoursDisconnect) {
    Event<int> event;
    int total = 0;
    GameObject& o = GameObject::Create("listener");
    auto& owner = o.AddComponent<RoutineOwner>();
    // This subscription is tied to owner and ends with it, with no Disconnect. The first Invoke
    // adds 1 + 100 = 101; after the Destroy and the Disconnect the second adds nothing and no
    // entry is left.
    event.Subscribe(owner, [&](int v) { total += v; });
    Connection plain = event.Subscribe([&](int v) { total += 100 * v; });
    event.Invoke(1);
    EXPECT_EQ(total, 101);
    runtime->Destroy(o);
    runtime.Step();
    plain.Disconnect();
    event.Invoke(1);
    EXPECT_EQ(total, 101);
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(WaitingTest, HandlersAddedOrRemovedDuringInvokeApplyFromTheNextInvoke) {
    Event<> event;
    std::vector<int> calls;
    // Declared before the first handler, which captures it by reference, and assigned only once
    // the second handler exists.
    Connection second;
    event.Subscribe([&] {
        calls.push_back(1);
        second.Disconnect();
        event.Subscribe([&] { calls.push_back(3); });
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    // Handler 1 disconnects handler 2 before its turn and adds handler 3. The result {1} shows
    // that a removed handler is skipped at once, while an added one does not run in the Invoke
    // that added it.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(WaitingTest, WorkerResultContinuesOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    Task<std::thread::id> t = RunOnWorker([] { return std::this_thread::get_id(); });
    std::thread::id continuedOn;
    // The closure is a named local because the coroutine reaches its captures through it after
    // suspending; a temporary closure would be gone by then.
    auto check = [&]() -> Task<void> {
        const auto workerId = co_await t;
        EXPECT_NE(workerId, mainThread);
        continuedOn = std::this_thread::get_id();
    };
    Task<void> c = check();
    // The worker runs in real time, so each round sleeps 1 ms. The limit of 500 rounds turns a
    // lost result into a failure instead of a hang.
    for (int i = 0; i < 500 && !c.IsCompleted(); ++i) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(c.IsCompleted());
    EXPECT_EQ(continuedOn, mainThread);
}

}  // namespace
}  // namespace Engine
