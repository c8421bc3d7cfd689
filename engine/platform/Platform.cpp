/*
 * Runs the game with or without a window: Open either creates the window and its event pump
 * together or records a reason and leaves both null, and the other methods branch on that. Sizes
 * come from the window or else from the stored virtual screen. In each frame PollInput turns the
 * pump's outcome into a quit flag and a resize event, and EndFrame applies vertical sync, presents
 * and then paces.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlWindow.h"

namespace Engine {
namespace {

// An empty variable counts as unset.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

Platform::Platform(Runtime& runtime) : runtime_(runtime), input_(runtime.Module<InputSystem>()) {
    headlessWidth_ = settings_.width;
    headlessHeight_ = settings_.height;
    if (runtime.Options().headless) {
        headlessReason_ = "headless run requested";
        return;
    }
    Open(settings_);
}

Platform::~Platform() { Close(); }

std::optional<std::string> Platform::EnvironmentHeadlessReason() {
    if (const char* forced = std::getenv("ZORVIK_HEADLESS"); forced && *forced && std::string_view(forced) != "0") {
        return "ZORVIK_HEADLESS is set";
    }
    // An explicit SDL video driver (offscreen, a test's own) needs no display server.
    if (EnvSet("SDL_VIDEODRIVER")) return std::nullopt;
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    return std::nullopt;
}

bool Platform::Open(const PlatformSettings& settings) {
    // An old window goes before the new attempt, so a failed reopen leaves the run headless and
    // not on the old window.
    Close();
    settings_ = settings;
    headlessWidth_ = settings.width > 0 ? settings.width : 1280;
    headlessHeight_ = settings.height > 0 ? settings.height : 720;
    if (auto reason = EnvironmentHeadlessReason()) {
        headlessReason_ = *reason;
        Log::Info("Running headless: " + headlessReason_);
        return false;
    }
    auto opened = SdlWindow::Open(settings);
    if (!opened) {
        headlessReason_ = opened.ErrorMessage();
        Log::Warning("Running headless: " + headlessReason_);
        return false;
    }
    window_ = std::move(opened).Value();
    pump_ = std::make_unique<SdlEventPump>(input_);
    headlessReason_.clear();
    appliedVSync_ = settings.vSync ? 1 : 0;
    // Overwrites the runtime's count to match the setting; otherwise the first EndFrame could
    // switch vertical sync back.
    runtime_.Time().vSyncCount = appliedVSync_;
    Log::Info("Window " + std::to_string(Width()) + "x" + std::to_string(Height()) + " on " + window_->GlDescription());
    return true;
}

void Platform::Close() {
    if (window_) Closing();
    pump_.reset();
    window_.reset();
    // A successful Open leaves the reason empty, so this fills it in, while the reason of an
    // earlier failure survives.
    if (headlessReason_.empty()) headlessReason_ = "window closed";
}

int Platform::Width() const { return window_ ? window_->DrawableWidth() : headlessWidth_; }
int Platform::Height() const { return window_ ? window_->DrawableHeight() : headlessHeight_; }

void Platform::SetHeadlessSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const bool changed = width != headlessWidth_ || height != headlessHeight_;
    headlessWidth_ = width;
    headlessHeight_ = height;
    // With a window open the new size is only stored, and shows in Width and Height once the
    // window is gone.
    if (changed && !window_) Resized(width, height);
}

bool Platform::FullScreen() const { return window_ ? window_->FullScreen() : settings_.fullScreen; }

void Platform::SetFullScreen(bool fullScreen) {
    settings_.fullScreen = fullScreen;
    if (window_) window_->SetFullScreen(fullScreen);
}

void Platform::PollInput() {
    if (!window_ || !pump_) return;
    const SdlEventPump::Outcome outcome = pump_->Pump(*window_);
    if (outcome.quit) quitRequested_ = true;
    if (outcome.resized) Resized(Width(), Height());
}

void Platform::ApplyVSync() {
    // Counts above 1 are treated as 1, so going from 1 to 2 changes nothing.
    const int wanted = runtime_.Time().vSyncCount > 0 ? 1 : 0;
    if (wanted == appliedVSync_) return;
    // Recorded before the driver answers, so a refusal warns once per change and not every frame.
    appliedVSync_ = wanted;
    if (window_ && !window_->SetVSync(wanted != 0)) Log::Warning("Vertical sync setting refused by the driver");
}

void Platform::EndFrame() {
    // Headless runs (tests, servers) are never slowed down: pacing is for what a player sees.
    if (!window_) return;
    ApplyVSync();
    window_->Swap();
    pacer_.Wait(runtime_.Time().targetFrameRate);
}

float Platform::MeasureFrameDelta() {
    const auto now = FramePacer::Clock::now();
    // The default time point marks that nothing was measured yet; subtracting it would give the
    // time since the clock's epoch.
    const float dt =
        lastFrame_ == FramePacer::Clock::time_point{} ? 0.0f : std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    return dt;
}

}  // namespace Engine
