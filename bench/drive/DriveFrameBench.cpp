// Cost of a whole frame of the driving scene, headless: every part of the "Game" scene on STG101
// with the car driven round the course by key presses (physics, wheels, cones, camera, controls,
// audio and the null renderer). Reported as simulated seconds per CPU second; a restart follows
// each finish, so the glide and the start lights are part of the mix. Heap allocations per frame
// of steady driving are counted too (AllocationCounter).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/CoursePilot.h"
#include "bench/drive/AllocationCounter.h"
#include "content/scenes/GameScenes.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s of one frame at 60 frames per second

// The driving scene of STG101 with the pilot at the wheel; each finish restarts the run.
class DrivingScene {
public:
    DrivingScene() {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        // Headless with no one reading the render counts, as in a headless run of the game.
        rt->Module<Engine::RenderModule>().SetPrepareHeadlessFrames(false);
        Zorvik::Content::GameScenes::Register(rt.Get());
        loaded = Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG101") && rt->Scenes().LoadScene("Game");
        // Without the stage's definition (assets not found) there is no course to drive; the
        // course is built in the scene's first frame.
        if (loaded) rt.Step(kFrame);
        loaded =
            loaded && Zorvik::Core::GameManager::Instance() && Zorvik::Core::GameManager::Instance()->IsCourseLoaded();
        if (!loaded) return;
        Engine::GameObject::Create("CoursePilot").AddComponent<Zorvik::App::CoursePilot>();
        Zorvik::Core::GameManager::Instance()->Finish.Subscribe(
            [this](Engine::TimeSpan, Engine::TimeSpan) { finished = true; });
    }
    void Frame() {
        rt.Step(kFrame);
        if (!finished) return;
        finished = false;
        ++finishes;
        Zorvik::Core::ResetManager::Instance()->ResetGame();
    }

    Engine::Testing::TestRuntime rt;
    bool loaded = false;
    bool finished = false;
    int finishes = 0;
};

void BM_DrivingFrame(benchmark::State& state) {
    DrivingScene scene;
    if (!scene.loaded) {
        state.SkipWithError("the driving scene did not load its course (are the assets in ZORVIK_ASSETS?)");
        return;
    }
    for (auto _ : state) scene.Frame();
    // A rate counter is divided by the benchmark thread's CPU time.
    state.counters["sim_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    state.counters["finishes"] = scene.finishes;
}
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

// Heap allocations per frame while the car drives: from two seconds after the car is freed, over
// ten seconds of the pilot's driving (frames with a finish and its restart left out).
void BM_SteadyDrivingAllocations(benchmark::State& state) {
    constexpr int kSettleFrames = 120;   // after the start lights (2 s)
    constexpr int kCountedFrames = 600;  // 10 s
    for (auto _ : state) {
        DrivingScene scene;
        if (!scene.loaded) {
            state.SkipWithError("the driving scene did not load its course (are the assets in ZORVIK_ASSETS?)");
            return;
        }
        for (int i = 0; i < 3600 && !Zorvik::Core::StartManager::IsGamePlaying; ++i) scene.Frame();
        if (!Zorvik::Core::StartManager::IsGamePlaying) {
            state.SkipWithError("the car was never freed");
            return;
        }
        for (int i = 0; i < kSettleFrames; ++i) scene.Frame();
        std::uint64_t allocations = 0, bytes = 0;
        int counted = 0;
        for (int i = 0; i < kCountedFrames; ++i) {
            const int finishes = scene.finishes;
            const std::uint64_t allocationsBefore = Bench::AllocationCounter::Allocations();
            const std::uint64_t bytesBefore = Bench::AllocationCounter::Bytes();
            scene.Frame();
            if (scene.finishes != finishes) continue;
            allocations += Bench::AllocationCounter::Allocations() - allocationsBefore;
            bytes += Bench::AllocationCounter::Bytes() - bytesBefore;
            ++counted;
        }
        state.counters["frames"] = counted;
        state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / counted : 0.0;
        state.counters["bytes_per_frame"] = counted ? static_cast<double>(bytes) / counted : 0.0;
    }
}
BENCHMARK(BM_SteadyDrivingAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fixed number of frames after loading, once: bench/drive/callgrind.sh runs two lengths under
// callgrind and divides the difference of their instruction counts by the simulated seconds.
void BM_DrivingFrames(benchmark::State& state) {
    for (auto _ : state) {
        DrivingScene scene;
        if (!scene.loaded) {
            state.SkipWithError("the driving scene did not load its course (are the assets in ZORVIK_ASSETS?)");
            return;
        }
        for (int i = 0; i < state.range(0); ++i) scene.Frame();
        state.counters["finishes"] = scene.finishes;
        // Bodies at rest at the end: resting cones should be asleep, costing the step nothing.
        int bodies = 0, sleeping = 0;
        for (const Engine::Rigidbody* body : Engine::FindObjectsOfType<Engine::Rigidbody>()) {
            ++bodies;
            if (body->IsSleeping()) ++sleeping;
        }
        state.counters["bodies"] = bodies;
        state.counters["sleeping"] = sleeping;
    }
    state.counters["sim_s"] = static_cast<double>(state.range(0)) * kFrame;
}
BENCHMARK(BM_DrivingFrames)->Arg(600)->Arg(3600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
