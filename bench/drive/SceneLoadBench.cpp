// Cost of loading the driving scene of STG101 up to its first frame (the course built), headless.
// BM_DrivingSceneLoad loads it again and again in one running game, as a second stage or a return
// from the lobby does; the process's generated assets (music, pictures, textures) are made by the
// first load, before timing starts. BM_NewRuntimeAndDrivingScene adds what a new runtime costs
// on top (its modules: the UI's glyph atlas, the physics world) and registering the game's
// templates, as every test that builds a runtime of its own pays.
#include <benchmark/benchmark.h>

#include "content/scenes/GameScenes.h"
#include "driving/core/GameManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s of one frame at 60 frames per second
constexpr const char* kNoCourse = "the driving scene did not load its course (are the assets in ZORVIK_ASSETS?)";

// A headless game with the game's scenes registered and STG101 chosen, as a run of zorvik has.
bool SetUp(Engine::Testing::TestRuntime& rt) {
    Zorvik::LocalData::PersistentLocalData::ClearData();
    rt->Module<Engine::RenderModule>().SetPrepareHeadlessFrames(false);
    Zorvik::Content::GameScenes::Register(rt.Get());
    return Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG101");
}

// The driving scene loaded and its first frame run: true when its course is built.
[[gnu::noinline]] bool LoadDrivingScene(Engine::Testing::TestRuntime& rt) {
    if (!rt->Scenes().LoadScene("Game")) return false;
    rt.Step(kFrame);
    const auto* run = Zorvik::Core::GameManager::Instance();
    return run && run->IsCourseLoaded();
}

void BM_DrivingSceneLoad(benchmark::State& state) {
    Engine::Testing::TestRuntime rt;
    if (!SetUp(rt) || !LoadDrivingScene(rt)) {
        state.SkipWithError(kNoCourse);
        return;
    }
    for (auto _ : state) {
        if (!LoadDrivingScene(rt)) {
            state.SkipWithError(kNoCourse);
            return;
        }
    }
}
BENCHMARK(BM_DrivingSceneLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_NewRuntimeAndDrivingScene(benchmark::State& state) {
    {
        Engine::Testing::TestRuntime warmUp;
        if (!SetUp(warmUp) || !LoadDrivingScene(warmUp)) {
            state.SkipWithError(kNoCourse);
            return;
        }
    }
    for (auto _ : state) {
        Engine::Testing::TestRuntime rt;
        if (!SetUp(rt) || !LoadDrivingScene(rt)) {
            state.SkipWithError(kNoCourse);
            return;
        }
    }
}
BENCHMARK(BM_NewRuntimeAndDrivingScene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

namespace {

// A fixed number of loads after the first, once: bench/drive/load-callgrind.sh counts 1 and 6 of
// them under callgrind and divides the difference by 5, so the first load cancels out.
void BM_CountedDrivingSceneLoads(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Testing::TestRuntime rt;
        if (!SetUp(rt) || !LoadDrivingScene(rt)) {
            state.SkipWithError(kNoCourse);
            return;
        }
        for (int i = 0; i < state.range(0); ++i) {
            if (!LoadDrivingScene(rt)) {
                state.SkipWithError(kNoCourse);
                return;
            }
        }
    }
}
BENCHMARK(BM_CountedDrivingSceneLoads)->Arg(1)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
