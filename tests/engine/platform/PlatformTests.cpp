#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"
#include "tests/engine/platform/EnvironmentVariable.h"

namespace Engine {
namespace {

using Testing::EnvironmentVariable;

TEST(PlatformEnvironmentTest, HeadlessReasonFollowsTheEnvironment) {
    struct Case {
        const char* headless;
        const char* display;
        const char* wayland;
        const char* driver;
        bool expectHeadless;
    };
    const Case cases[] = {
        {"1", ":5", nullptr, nullptr, true},         // forced, even with a display
        {"0", ":5", nullptr, nullptr, false},        // "0" does not force
        {nullptr, nullptr, nullptr, nullptr, true},  // nothing to show a window on
        {nullptr, "", "", nullptr, true},            // empty counts as unset
        {nullptr, nullptr, "wayland-0", nullptr, false},
        {nullptr, nullptr, nullptr, "offscreen", false},
    };
    for (const Case& c : cases) {
        EnvironmentVariable h("ZORVIK_HEADLESS", c.headless);
        EnvironmentVariable d("DISPLAY", c.display);
        EnvironmentVariable w("WAYLAND_DISPLAY", c.wayland);
        EnvironmentVariable v("SDL_VIDEODRIVER", c.driver);
        EXPECT_EQ(Platform::EnvironmentHeadlessReason().has_value(), c.expectHeadless)
            << (c.headless ? c.headless : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
    }
}

TEST(PlatformTest, HeadlessRuntimeKeepsAVirtualScreen) {
    Testing::TestRuntime runtime;
    Platform& platform = runtime->Module<Platform>();
    EXPECT_TRUE(platform.IsHeadless());
    EXPECT_EQ(platform.Window(), nullptr);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);

    int resizedTo = 0;
    platform.Resized.Subscribe([&](int w, int h) { resizedTo = w * 10000 + h; });
    platform.SetHeadlessSize(800, 600);
    EXPECT_EQ(resizedTo, 8000600);
    EXPECT_EQ(Screen::Width(), 800);
    platform.SetHeadlessSize(0, 600);  // nonsense sizes are ignored
    EXPECT_EQ(Screen::Width(), 800);
    runtime.Frames(3);  // polling and presenting without a window is harmless
    EXPECT_FALSE(platform.QuitRequested());
}

TEST(PlatformTest, ForcedHeadlessOpenSaysSoInsteadOfFailing) {
    EnvironmentVariable forced("ZORVIK_HEADLESS", "1");
    Testing::TestRuntime runtime;
    Platform& platform = runtime->Module<Platform>();
    EXPECT_FALSE(platform.Open(PlatformSettings{}));
    EXPECT_TRUE(platform.IsHeadless());
    EXPECT_EQ(platform.HeadlessReason(), "ZORVIK_HEADLESS is set");
    EXPECT_TRUE(runtime.Logs().Contains("Running headless: ZORVIK_HEADLESS is set", LogLevel::Info));
}

// Libraries opened while the game runs: a missing file or a missing function is an error that names
// it; found functions are the library's own and can be called.
TEST(SharedLibraryTest, OpensLibrariesAndBindsTheirFunctionsOrSaysWhatIsMissing) {
    EXPECT_EQ(
        SharedLibrary::Open("libzorvik-no-such.so.0").ErrorMessage().rfind("cannot load libzorvik-no-such.so.0", 0),
        0u);

    const auto zlib = SharedLibrary::Open("libz.so.1");
    ASSERT_TRUE(zlib.Ok()) << zlib.ErrorMessage();
    EXPECT_EQ(zlib->File(), "libz.so.1");
    using Version = const char* (*)();
    Version version = nullptr;
    SharedLibrary::Binder found(zlib.Value());
    found(version, "zlibVersion");
    ASSERT_TRUE(found.Outcome().Ok());
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()).rfind("1.", 0), 0u);  // zlib 1.x says its version

    Version first = nullptr, second = nullptr, third = nullptr;
    SharedLibrary::Binder missing(zlib.Value());
    missing(first, "zlibVersion");
    missing(second, "zorvik_no_such_function");
    missing(third, "zlibVersion");  // after a miss, nothing more is bound
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(third, nullptr);
    ASSERT_FALSE(missing.Outcome().Ok());
    EXPECT_EQ(missing.Outcome().ErrorMessage(), "libz.so.1 has no zorvik_no_such_function (too old a version?)");
}

// The SDL the engine loads on demand is the very library the process already has (here linked by
// the test), so its state (events pushed, subsystems started) is shared.
TEST(SharedLibraryTest, TheEngineLoadsTheSameSdl) {
    const auto sdl = SdlLibrary::Load();
    ASSERT_TRUE(sdl.Ok()) << sdl.ErrorMessage();
    EXPECT_EQ(sdl.Value()->GetError, &SDL_GetError);
    EXPECT_EQ(sdl.Value()->PollEvent, &SDL_PollEvent);
    EXPECT_EQ(SdlLibrary::Load().Value(), sdl.Value());  // loaded once
}

TEST(FramePacerTest, DeadlinesFollowTheTargetRate) {
    using namespace std::chrono;
    using Clock = FramePacer::Clock;
    const Clock::time_point t0 = Clock::time_point{} + seconds(100);
    const auto period = duration_cast<Clock::duration>(duration<double>(1.0 / 50));
    struct Case {
        Clock::time_point previous;
        Clock::time_point now;
        int fps;
        Clock::time_point expected;
    };
    const Case cases[] = {
        {Clock::time_point{}, t0, 50, t0},                         // first frame: due now
        {t0, t0 + milliseconds(5), 50, t0 + period},               // on time: one period later
        {t0, t0 + milliseconds(30), 50, t0 + period},              // late by less than a frame: keep the beat
        {t0, t0 + milliseconds(100), 50, t0 + milliseconds(100)},  // far behind: count from now
        {t0, t0 + milliseconds(5), 0, t0 + milliseconds(5)},       // no target
        {t0, t0 + milliseconds(5), -1, t0 + milliseconds(5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacer::NextDeadline(c.previous, c.now, c.fps), c.expected)
            << duration_cast<milliseconds>(c.now - t0).count() << " ms, " << c.fps << " fps";
    }
}

// The rest needs a display (the tests run inside a virtual X server when one is installed).
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        PlatformSettings settings;
        settings.width = 640;
        settings.height = 360;
        if (!platform.Open(settings)) GTEST_SKIP() << "no window: " << platform.HeadlessReason();
        Testing::PinDisplayDrivers();
        input = &runtime->Module<InputSystem>();
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    Testing::TestRuntime runtime;
    Platform& platform = runtime->Module<Platform>();
    InputSystem* input = nullptr;
};

TEST_F(WindowTest, OpensAtTheAskedSizeWithAContext) {
    EXPECT_FALSE(platform.IsHeadless());
    ASSERT_NE(platform.Window(), nullptr);
    EXPECT_EQ(platform.Width(), 640);
    EXPECT_EQ(platform.Height(), 360);
    EXPECT_FALSE(platform.Window()->GlDescription().empty());
    EXPECT_TRUE(runtime.Logs().Contains("Window 640x360", LogLevel::Info));
    runtime.Frames(2);  // presenting works
}

TEST_F(WindowTest, EventPumpFeedsKeysPointersAndText) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = platform.Window()->Id();
    key.key.keysym.sym = SDLK_z;
    Push(key);
    SDL_Event escape = key;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Push(escape);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 4711;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;  // SDL counts from the top
    Push(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 99;
    second.tfinger.x = 0.75f;
    Push(second);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = platform.Window()->Id();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    Push(click);

    input->SetTextInputActive(true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = platform.Window()->Id();
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "k");
    Push(text);

    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(input->GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(input->BackPressed());
    ASSERT_EQ(input->TouchCount(), 2);
    EXPECT_EQ(input->GetTouch(0).id, 0);  // fingers are numbered from 0 in press order
    EXPECT_EQ(input->GetTouch(1).id, 1);
    EXPECT_FLOAT_EQ(input->GetTouch(0).position.x, 160.0f);
    EXPECT_FLOAT_EQ(input->GetTouch(0).position.y, 270.0f);  // origin at the bottom
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    bool clickSeen = false;  // the X server's own pointer may move the mouse after the click
    for (const PointerEvent& e : input->PointerEvents()) {
        if (e.kind == PointerKind::Mouse && e.phase == PointerPhase::Began) {
            clickSeen = true;
            EXPECT_EQ(e.position, Vector2(10, 340));
        }
    }
    EXPECT_TRUE(clickSeen);
    EXPECT_EQ(input->InputString(), "k");

    SDL_Event up = finger;
    up.type = SDL_FINGERUP;
    Push(up);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(input->FindPointer(0)->phase, PointerPhase::Ended);
    runtime.Step(1.0f / 60.0f);
    // The freed number is given to the next finger.
    SDL_Event third = finger;
    third.tfinger.fingerId = 5;
    Push(third);
    runtime.Step(1.0f / 60.0f);
    ASSERT_NE(input->FindPointer(0), nullptr);
    EXPECT_EQ(input->FindPointer(0)->phase, PointerPhase::Began);
}

TEST_F(WindowTest, QuitEventIsReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(platform.QuitRequested());
}

}  // namespace
}  // namespace Engine
