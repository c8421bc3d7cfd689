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

// A scene camera brings the render module, which draws the UI as its overlay every frame. Its
// frames are prepared as a window's would be (the overlay list built), though nothing is drawn.
struct Lobby {
    Engine::Testing::TestRuntime runtime;
    std::vector<UiBench::Menu> menus;

    Lobby() {
        Engine::UI::UISystem::Current().SetScreenSize({1920, 1080});
        Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
        runtime->Module<Engine::RenderModule>().SetPrepareHeadlessFrames(true);
        menus = UiBench::BuildLobby();
        runtime.Frames(3, kFrame);
    }
};

void BM_IdleFrame(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) lobby.runtime.Step(kFrame);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void ChangeOneLabel(Lobby& lobby, int n) {
    lobby.menus.front().times[7]->SetText("00:02:" + std::to_string(10 + (n % 50)) + ".500");
}

void BM_FrameAfterOneLabelChanged(benchmark::State& state) {
    Lobby lobby;
    int n = 0;
    for (auto _ : state) {
        ChangeOneLabel(lobby, ++n);
        lobby.runtime.Step(kFrame);
    }
}
BENCHMARK(BM_FrameAfterOneLabelChanged)->Unit(benchmark::kMicrosecond);

// Fixed numbers of frames once, for bench/ui/callgrind.sh: it counts two lengths under callgrind
// and divides the difference of their instruction counts by the frames between them, so building
// the lobby cancels out.
void BM_IdleFrames(benchmark::State& state) {
    for (auto _ : state) {
        Lobby lobby;
        for (int i = 0; i < state.range(0); ++i) lobby.runtime.Step(kFrame);
    }
}
BENCHMARK(BM_IdleFrames)->Arg(100)->Arg(1100)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LabelFrames(benchmark::State& state) {
    for (auto _ : state) {
        Lobby lobby;
        for (int i = 0; i < state.range(0); ++i) {
            ChangeOneLabel(lobby, i + 1);
            lobby.runtime.Step(kFrame);
        }
    }
}
BENCHMARK(BM_LabelFrames)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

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
