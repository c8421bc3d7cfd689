// Cost of the frame loop itself: per updated behaviour, per resumed routine and per started one.
#include <benchmark/benchmark.h>

#include "engine/core/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RoutineStorage.h"
#include "engine/testing/TestRuntime.h"

namespace {

// Three small behaviours each isolate one kind of per-frame work: Spinner a plain Update, Waiter a
// routine resumed once a frame, and Shifter a routine that ends on its first resume. Each
// benchmark fills a fresh runtime with one kind and runs at least one untimed frame, which keeps
// first-frame work out of the result. It then times runtime.Step and turns the frames into items.
struct Spinner : Engine::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Waiter : Engine::Behaviour {
    int resumes = 0;
    Engine::Routine Loop() {
        for (;;) {
            ++resumes;
            // Hands control back until the next frame; without it the endless loop would never
            // return.
            co_await Engine::NextFrame();
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

struct Shifter : Engine::Behaviour {
    bool shifting = false;
    Engine::Routine Shift() {
        shifting = true;
        co_await Engine::NextFrame();
        shifting = false;
    }
};

// A short routine started and finished in the next frame, as a gear shift is; the blocks it takes
// from the heap per start should be none once recycled blocks are there.
void BM_StartRoutineAndFinishItNextFrame(benchmark::State& state) {
    Engine::Testing::TestRuntime runtime;
    auto& shifter = Engine::GameObject::Create("s").AddComponent<Shifter>();
    runtime.Step();
    // Two untimed rounds of start and finish, so blocks released by a finished routine can be
    // there for reuse before the counters are read.
    for (int i = 0; i < 2; ++i) {
        shifter.StartRoutine(shifter.Shift());
        runtime.Step();
    }
    const auto before = Engine::RoutineStorage::ThreadCounters();
    for (auto _ : state) {
        shifter.StartRoutine(shifter.Shift());
        runtime.Step(1.0f / 60.0f);
    }
    const auto after = Engine::RoutineStorage::ThreadCounters();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = frames with a routine started and one finished");
    // Only the growth during the timed loop counts: 5 fresh blocks over 1000 starts give 0.005.
    state.counters["fresh_blocks_per_start"] =
        static_cast<double>(after.fresh - before.fresh) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartRoutineAndFinishItNextFrame);

void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::Testing::TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("s").AddComponent<Spinner>();
    runtime.Step();
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    // 50 frames of 1000 behaviours count as 50000 items. The frame's fixed cost is spread over
    // them, so it weighs most at the smallest argument.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items = behaviour updates");
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
    Engine::Testing::TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("w").AddComponent<Waiter>();
    runtime.Step();
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items = routine resumes");
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
