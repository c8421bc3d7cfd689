// The game's SDL window (OpenGL 3.3 core) and event pump as a runtime module. Without a display, or
// with ZORVIK_HEADLESS=1, or on any failure to open, the game runs headless and says so in the log.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"

namespace Engine {

class InputSystem;
class SdlEventPump;
class SdlWindow;

class Platform : public RuntimeModule {
public:
    static constexpr int kOrder = -1000;  // pumps events before anything reads input

    // Opens the window at once unless the runtime is headless.
    explicit Platform(Runtime& runtime);
    ~Platform() override;

    int Order() const override { return kOrder; }
    void PollInput() override;
    // Presents the frame and holds the target frame rate (with a window only).
    void EndFrame() override;

    // Opens (or reopens) the window. False when the run stays headless; HeadlessReason() says why.
    bool Open(const PlatformSettings& settings);
    void Close();
    bool IsHeadless() const { return window_ == nullptr; }
    const std::string& HeadlessReason() const { return headlessReason_; }
    // Why this process cannot open a window, judged from the environment alone.
    static std::optional<std::string> EnvironmentHeadlessReason();

    // Drawable size (px); the virtual screen size when headless.
    int Width() const;
    int Height() const;
    // Size of the virtual screen of a headless run.
    void SetHeadlessSize(int width, int height);
    bool FullScreen() const;
    void SetFullScreen(bool fullScreen);
    const PlatformSettings& Settings() const { return settings_; }

    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Real seconds since the previous call (the first call gives 0): the frame loop's delta.
    float MeasureFrameDelta();

    // The window, for the GL renderer; null when headless.
    SdlWindow* Window() const { return window_.get(); }
    // Raised with the new drawable size (px).
    Event<int, int> Resized;
    // Raised just before the window and its GL context go.
    Event<> Closing;

private:
    void ApplyVSync();

    Runtime& runtime_;
    InputSystem& input_;
    PlatformSettings settings_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEventPump> pump_;
    std::string headlessReason_ = "no window opened";
    int headlessWidth_ = 1280;  // virtual screen (px)
    int headlessHeight_ = 720;  // (px)
    int appliedVSync_ = -2;     // swap interval last asked of the driver
    bool quitRequested_ = false;
    FramePacer pacer_;
    FramePacer::Clock::time_point lastFrame_{};
};

}  // namespace Engine
