// Cost of the UI per frame on a lobby-like screen (see LeaderboardMenus.h), headless with the null
// renderer, as the game's frame runs it: an idle frame, a frame after one label changed, a frame
// with a pointer moving over the list, and the draw list alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ui/LeaderboardMenus.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene camera brings the render module, which draws the UI as its overlay every frame.
struct Lobby {
    Engine::Testing::TestRuntime runtime;
    std::vector<UiBench::Menu> menus;

    Lobby() {
        Engine::UI::UISystem::Current().SetScreenSize({1920, 1080});
        Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
        menus = UiBench::BuildLobby();
        runtime.Frames(3, kFrame);
    }
};

void BM_IdleFrame(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) lobby.runtime.Step(kFrame);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameAfterOneLabelChanged(benchmark::State& state) {
    Lobby lobby;
    int n = 0;
    for (auto _ : state) {
        lobby.menus.front().times[7]->SetText("00:02:" + std::to_string(10 + (++n % 50)) + ".500");
        lobby.runtime.Step(kFrame);
    }
}
BENCHMARK(BM_FrameAfterOneLabelChanged)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPointerMoving(benchmark::State& state) {
    Lobby lobby;
    int n = 0;
    for (auto _ : state) {
        const float x = 600.0f + static_cast<float>(++n % 200);
        Engine::UI::EventSystem::Current().InjectPointer(Engine::UI::EventSystem::kMouseId,
                                                         Engine::UI::PointerPhase::Move, {x, 500.0f});
        lobby.runtime.Step(kFrame);
    }
}
BENCHMARK(BM_FrameWithPointerMoving)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) Engine::UI::UISystem::Current().UpdateLayout();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::UI::UISystem::Current().BuildDrawList().quads.size());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
