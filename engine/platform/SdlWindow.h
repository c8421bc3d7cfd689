// The game's SDL window with its OpenGL 3.3 core context. Opening fails as a result (no display,
// no suitable GL) rather than an exception, so the caller can go on headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/PlatformSettings.h"

struct SDL_Window;

namespace Engine {

struct SdlLibrary;

class SdlWindow {
public:
    static Result<std::unique_ptr<SdlWindow>> Open(const PlatformSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    // The SDL the window was opened with (loaded by Open).
    const SdlLibrary& Sdl() const { return *sdl_; }
    std::uint32_t Id() const;
    // Size of the GL drawable (px), which differs from the window size on high-density screens.
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Window size in screen points (mouse coordinates use these).
    int PointWidth() const;
    int PointHeight() const;

    void SetFullScreen(bool fullScreen);
    bool FullScreen() const { return fullScreen_; }
    // Returns false when the driver refuses the swap interval.
    bool SetVSync(bool vSync);
    void MakeCurrent();
    // The current context's address of a GL function (nullptr when it has none), and whether it
    // offers an extension.
    void* GlFunction(const char* name) const;
    bool GlExtension(const char* name) const;
    void Swap();
    // The renderer of the context ("llvmpipe (LLVM 15...)") for the log.
    const std::string& GlDescription() const { return glDescription_; }

private:
    SdlWindow() = default;

    const SdlLibrary* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool videoInitialised_ = false;
    bool fullScreen_ = false;
    std::string glDescription_;
};

}  // namespace Engine
