// Cost of the frame loop itself: per updated behaviour and per resumed routine.
#include <benchmark/benchmark.h>

#include "engine/core/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/testing/TestRuntime.h"

namespace {

struct Spinner : Engine::Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Waiter : Engine::Behaviour {
    int resumes = 0;
    Engine::Routine Loop() {
        for (;;) {
            ++resumes;
            co_await Engine::NextFrame();
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::Testing::TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("s").AddComponent<Spinner>();
    runtime.Step();
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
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
