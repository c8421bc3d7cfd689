// The game's executable: sets up the runtime with its window (or headless), registers the scenes
// and runs the frame loop. `--stage STG101` opens the driving scene on that stage directly, a
// development entry that skips the menus.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/CoursePilot.h"
#include "app/RunReport.h"
#include "content/scenes/GameScenes.h"
#include "driving/scene/LoadingManager.h"
#include "driving/scene/SceneList.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UISystem.h"
#include "framework/menu/MenuManager.h"
#include "screens/game/MainUIManager.h"

namespace {

struct Arguments {
    bool headless = false;
    long frames = -1;                           // -1: until quit
    std::optional<std::string> stage;           // open the driving scene on this stage
    bool drive = false;                         // the development pilot drives
    bool fixedStep = false;                     // every frame advances 1/60 s, whatever the wall clock
    std::optional<std::string> screenshot;      // PNG written once screenshotAt seconds have passed
    double screenshotAt = 20.0;                 // scaled seconds after start-up
    std::optional<std::string> screenshotMenu;  // instead: once this menu path has shown for a second
    std::optional<double> pauseAt;              // the HUD's pause button is pressed at these scaled seconds
};

constexpr const char* kUsage =
    "usage: zorvik [--headless] [--frames N] [--stage STAGE] [--drive] [--fixed-step]\n"
    "              [--screenshot FILE.png] [--screenshot-at SECONDS] [--screenshot-menu PATH]\n"
    "              [--pause-at SECONDS]\n"
    "  --stage STAGE   open the driving scene on a stage id name (STG101) without the menus\n"
    "  --drive         a development pilot drives the course with the keyboard keys\n";

[[noreturn]] void UsageError(std::string_view what) {
    std::cerr << what << "\n" << kUsage;
    std::exit(2);
}

// A whole number of frames, 0 or more; anything else is a usage error rather than a silent 0.
long FrameCount(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        UsageError("--frames needs a whole number of frames, 0 or more: " + std::string(text));
    }
    return value;
}

double Seconds(std::string_view text) {
    char* end = nullptr;
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || *end != '\0' || !std::isfinite(value) || value < 0) {
        UsageError("--screenshot-at needs a number of seconds, 0 or more: " + copy);
    }
    return value;
}

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            args.headless = true;
        } else if (a == "--frames" && hasValue) {
            args.frames = FrameCount(argv[++i]);
        } else if (a == "--stage" && hasValue) {
            args.stage = argv[++i];
        } else if (a == "--drive") {
            args.drive = true;
        } else if (a == "--fixed-step") {
            args.fixedStep = true;
        } else if (a == "--screenshot" && hasValue) {
            args.screenshot = argv[++i];
        } else if (a == "--screenshot-at" && hasValue) {
            args.screenshotAt = Seconds(argv[++i]);
        } else if (a == "--screenshot-menu" && hasValue) {
            args.screenshotMenu = argv[++i];
        } else if (a == "--pause-at" && hasValue) {
            args.pauseAt = Seconds(argv[++i]);
        } else if (a == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            UsageError("unknown argument " + std::string(a));
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Parse(argc, argv);
    Engine::RuntimeOptions options;
    options.headless = args.headless || Engine::Platform::EnvironmentHeadlessReason().has_value();
    Engine::Runtime runtime(options);
    auto& platform = runtime.Module<Engine::Platform>();
    runtime.Module<Engine::InputSystem>();
    auto& render = runtime.Module<Engine::RenderModule>();
    runtime.Module<Engine::UI::UISystem>();
    runtime.Module<Engine::AudioSystem>();
    if (platform.IsHeadless()) Engine::Log::Info("Running headless: " + platform.HeadlessReason());
    // Without a window nothing paces the frames; a real-time headless run keeps 60 a second.
    const bool paceHeadless = platform.IsHeadless() && !args.fixedStep;

    Zorvik::Content::GameScenes::Register(runtime);
    runtime.Scenes().sceneLoaded.Subscribe([](const std::string& name) {
        if (name == Zorvik::SceneList::Game) Zorvik::App::RunReport::Watch();
    });
    if (args.stage) {
        if (!Zorvik::Content::GameScenes::ChooseStage(runtime, *args.stage)) {
            std::cerr << "unknown stage " << *args.stage << "\n";
            return 2;
        }
        Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
        if (!loading) return 1;
        loading->LoadGame();
    } else {
        runtime.Scenes().LoadScene(Zorvik::SceneList::StartScene);
    }
    if (args.drive) {
        Engine::GameObject& pilot = Engine::GameObject::Create("CoursePilot");
        pilot.AddComponent<Zorvik::App::CoursePilot>();
        runtime.Scenes().DontDestroyOnLoad(pilot);
    }

    constexpr float kFixedFrame = 1.0f / 60.0f;
    constexpr auto kFramePeriod = std::chrono::microseconds(16667);
    auto nextFrame = std::chrono::steady_clock::now();
    double menuShownAt = -1.0;  // real seconds when the awaited menu appeared (-1: not shown)
    for (long frame = 0; !platform.QuitRequested() && (args.frames < 0 || frame < args.frames); ++frame) {
        const float dt = args.fixedStep ? kFixedFrame : platform.MeasureFrameDelta();
        runtime.Step(dt);
        if (paceHeadless) {
            nextFrame += kFramePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        if (args.pauseAt && runtime.Time().time >= *args.pauseAt) {
            if (auto* hud = Zorvik::Menu::Game::MainUIManager::Instance()) {
                hud->OnPausePressed();
                args.pauseAt.reset();
            }
        }
        bool shotDue = args.screenshot && !args.screenshotMenu && runtime.Time().time >= args.screenshotAt;
        if (args.screenshot && args.screenshotMenu) {
            // Menus open at time scale 0: wait a second of real time for the fade to finish.
            const auto* menus = Quillfen::Menu::MenuManager::Instance();
            if (menus && menus->CurrentPath() == *args.screenshotMenu) {
                if (menuShownAt < 0.0) menuShownAt = runtime.Time().realtimeSinceStartup;
                shotDue = runtime.Time().realtimeSinceStartup - menuShownAt >= 1.0;
            } else {
                menuShownAt = -1.0;
            }
        }
        if (shotDue) {
            const Engine::Status shot = render.CaptureScreenshot(*args.screenshot);
            if (!shot.Ok()) {
                std::cerr << "screenshot failed: " << shot.ErrorMessage() << "\n";
                return 1;
            }
            Engine::Log::Info("Screenshot written to " + *args.screenshot);
            break;
        }
    }
    return 0;
}
