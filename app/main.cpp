// The game's executable: sets up the runtime with its window (or headless), registers the scenes
// and runs the frame loop. `--stage STG101` opens the driving scene on that stage directly, a
// development entry that skips the menus.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/CoursePilot.h"
#include "app/GameStart.h"
#include "app/MenuOpener.h"
#include "content/scenes/GameScenes.h"
#include "driving/scene/LoadingManager.h"
#include "driving/scene/SceneList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "framework/menu/MenuManager.h"
#include "localdata/DataFolderLock.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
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
    std::optional<std::string> openMenu;        // signs in, starts, and opens this menu path in the next scene
    std::optional<std::string> openStage;       // the stage --open-menu stageoverview shows
};

constexpr const char* kUsage =
    "usage: zorvik [--headless] [--frames N] [--stage STAGE] [--drive] [--fixed-step]\n"
    "              [--screenshot FILE.png] [--screenshot-at SECONDS] [--screenshot-menu PATH]\n"
    "              [--pause-at SECONDS] [--open-menu PATH]\n"
    "  --stage STAGE   open the driving scene on a stage id name (STG101) without the menus;\n"
    "                  the competition tracks (STG901 to STG907, STG1001) open in competition mode\n"
    "  --drive         a development pilot drives the course with the stored scheme's keys or on-screen controls\n"
    "  --fixed-step    for measuring: also draws as fast as it can, without the frame-rate cap\n"
    "  --open-menu PATH  sign in, start, and open a menu path (\"kustomisasi\", \"settings/controls\");\n"
    "                  \"\" stays on the lobby's home screen, \"stageoverview\" shows the stage of --open-stage,\n"
    "                  \"competition\" the competition's overview\n"
    "  --open-stage STAGE  the stage (STG101) --open-menu stageoverview shows, as stage select picks it\n";

constexpr int kTargetFrameRate = 60;  // frames per second of a window without its own pacing

// "STG001 STG002 ... STG1001": every stage id the game knows.
std::string StageIdList() {
    std::string list;
    for (const Zorvik::Stage::StageId id : Zorvik::Stage::StageIdUtil::Values()) {
        if (id == Zorvik::Stage::StageId::NONE) continue;
        list += (list.empty() ? "" : " ") + Zorvik::Stage::StageIdUtil::AsString(id);
    }
    return list;
}

// Stops the start with a message and status 2: what the game cannot run with.
[[noreturn]] void StartError(std::string_view what) {
    std::cerr << "zorvik: " << what << "\n";
    std::exit(2);
}

// The assets folder must hold the stage definitions; otherwise every course would be empty.
void CheckAssetsFolder() {
    const std::filesystem::path assets = Engine::Paths::DefaultAssetsPath();
    std::error_code ec;
    if (std::filesystem::is_directory(assets / "data" / "Stage", ec)) return;
    const char* configured = std::getenv("ZORVIK_ASSETS");
    if (configured && *configured) {
        StartError("ZORVIK_ASSETS is " + std::string(configured) +
                   ", which is not the game's assets folder (no data/Stage in it); set ZORVIK_ASSETS to the assets "
                   "folder of the source tree, e.g. ZORVIK_ASSETS=$PWD/assets, or unset it");
    }
    StartError("the assets folder was not found: looked for a folder named assets beside the game (" +
               assets.parent_path().string() +
               ") and in every folder above it; run the game from its source tree (./play), or set ZORVIK_ASSETS "
               "to the assets folder, e.g. ZORVIK_ASSETS=/path/to/zorvik/assets");
}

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
        } else if (a == "--stage") {
            UsageError("--stage needs a stage id, one of: " + StageIdList());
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
        } else if (a == "--open-menu" && hasValue) {
            args.openMenu = argv[++i];
        } else if (a == "--open-stage" && hasValue) {
            args.openStage = argv[++i];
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
    CheckAssetsFolder();
    std::optional<Zorvik::Stage::StageId> stage;
    if (args.stage) {
        stage = Zorvik::Stage::StageIdUtil::Parse(*args.stage);
        if (!stage || *stage == Zorvik::Stage::StageId::NONE) {
            std::cerr << "unknown stage " << *args.stage << "; the stage ids are: " << StageIdList() << "\n";
            return 2;
        }
    }
    // Held until the game ends: a second game on the same folder would overwrite this one's
    // progress with its own.
    auto lock = Zorvik::LocalData::DataFolderLock::Acquire(Engine::Paths::DefaultDataPath());
    if (!lock) StartError(lock.ErrorMessage());

    const std::optional<std::string> environmentHeadless = Engine::Platform::EnvironmentHeadlessReason();
    Engine::RuntimeOptions options;
    options.headless = args.headless || environmentHeadless.has_value();
    const std::unique_ptr<Engine::Runtime> game = Zorvik::App::GameStart::Build(options);
    Engine::Runtime& runtime = *game;
    auto& platform = runtime.Module<Engine::Platform>();
    auto& render = runtime.Module<Engine::RenderModule>();
    if (platform.IsHeadless()) {
        const std::string why = args.headless         ? "asked for with --headless"
                                : environmentHeadless ? *environmentHeadless
                                                      : platform.HeadlessReason();
        Engine::Log::Info("Running headless: " + why);
    } else if (!args.fixedStep && Engine::Time::TargetFrameRate() <= 0) {
        // Without vertical sync (a virtual display, a driver that ignores it) nothing else would
        // hold the window back from drawing as fast as it can.
        Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    }
    // Without a window nothing paces the frames; a real-time headless run keeps 60 a second.
    const bool paceHeadless = platform.IsHeadless() && !args.fixedStep;

    if (stage) {
        if (const Engine::Status readable = Zorvik::Stage::StageData::CheckStageData(*stage); !readable) {
            StartError(readable.ErrorMessage());
        }
        if (!Zorvik::Content::GameScenes::ChooseStage(runtime, *args.stage)) {
            StartError("the data folder " + Engine::Paths::PersistentDataPath().string() +
                       " cannot be written: the chosen stage could not be stored");
        }
        Zorvik::LoadingManager* loading = Zorvik::LoadingManager::Instance();
        if (!loading) return 1;
        loading->LoadGame();
    } else {
        runtime.Scenes().LoadScene(Zorvik::SceneList::StartScene);
    }
    if (args.openMenu) {
        Engine::GameObject& opener = Engine::GameObject::Create("MenuOpener");
        auto& menuOpener = opener.AddComponent<Zorvik::App::MenuOpener>();
        menuOpener.path = *args.openMenu;
        if (args.openStage) {
            const auto openStage = Zorvik::Stage::StageIdUtil::Parse(*args.openStage);
            if (!openStage) UsageError("--open-stage needs a stage id, one of: " + StageIdList());
            menuOpener.stage = static_cast<int>(*openStage);
        }
        runtime.Scenes().DontDestroyOnLoad(opener);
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
        // The wait is for the frame about to run, so a run that has done its last frame ends at once.
        if (paceHeadless && frame > 0) {
            nextFrame += kFramePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        const float dt = args.fixedStep ? kFixedFrame : platform.MeasureFrameDelta();
        runtime.Step(dt);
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
            // The lobby's root (an empty path) is not the sign-in scene's.
            const bool signingIn = runtime.Scenes().ActiveScene().Name() == Zorvik::SceneList::StartScene;
            if (menus && menus->CurrentPath() == *args.screenshotMenu && !(signingIn && args.screenshotMenu->empty())) {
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
