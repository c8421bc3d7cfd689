/*
 * Opens the game's window together with its OpenGL context and wraps the SDL calls made on them.
 * Open goes through loading SDL, starting video, creating the window, creating the context and
 * checking its version, and stops at the first failure. Each step records what it acquired in the
 * object, so the destructor can undo exactly the steps that succeeded. The other methods assume a
 * window that Open returned.
 */
#include "engine/platform/SdlWindow.h"

#include <GL/glcorearb.h>

#include <cstdio>

#include "engine/platform/SdlLibrary.h"

namespace Engine {
namespace {

// Used both for requesting the context and for checking what came back; the error texts in Open
// spell out 3.3 themselves and must change along with these.
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

// SDL keeps only its latest error message, so call this straight after the failing call.
std::string SdlError(const SdlLibrary& sdl, std::string_view what) { return std::string(what) + ": " + sdl.GetError(); }

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const PlatformSettings& settings) {
    const auto library = SdlLibrary::Load();
    if (!library) return Error{library.ErrorMessage()};
    const SdlLibrary& sdl = *library.Value();
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Set before anything can fail, because the destructor uses sdl_ without a null check.
    w->sdl_ = &sdl;
    // Fingers are pointers of their own; SDL must not turn them into mouse events or back.
    sdl.SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl.SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps the X11 desktop's compositor running; SDL otherwise asks for it to be bypassed.
    sdl.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (sdl.InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Error{SdlError(sdl, "video start-up failed")};
    w->videoInitialised_ = true;

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl.GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    sdl.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdl.GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Each side falls back on its own to the default of PlatformSettings: 0x600 opens as 1280x600.
    const int width = settings.width > 0 ? settings.width : 1280;
    const int height = settings.height > 0 ? settings.height : 720;
    w->window_ =
        sdl.CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) return Error{SdlError(sdl, "window creation failed")};
    w->fullScreen_ = settings.fullScreen;

    w->context_ = sdl.GL_CreateContext(w->window_);
    if (!w->context_) return Error{SdlError(sdl, "no OpenGL 3.3 core context")};
    if (sdl.GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_)) != 0) {
        return Error{SdlError(sdl, "OpenGL context not usable")};
    }
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(sdl.GL_GetProcAddress("glGetString"));
    if (!getString) return Error{"OpenGL context without glGetString"};
    const auto* renderer = reinterpret_cast<const char*>(getString(GL_RENDERER));
    const auto* glVersion = reinterpret_cast<const char*>(getString(GL_VERSION));
    // "4.5 (Core Profile) Mesa 22.3.6": the context's version leads.
    int major = 0, minor = 0;
    if (!glVersion || std::sscanf(glVersion, "%d.%d", &major, &minor) != 2) {
        return Error{std::string("OpenGL version not readable: ") + (glVersion ? glVersion : "none")};
    }
    // Compares versions as two-digit numbers: 4.5 gives 45 and passes against 33, while 3.2 gives
    // 32 and is refused.
    if (major * 10 + minor < kGlMajor * 10 + kGlMinor) {
        return Error{"OpenGL " + std::to_string(major) + "." + std::to_string(minor) + " is older than 3.3"};
    }
    w->glDescription_ = std::string(renderer ? renderer : "?") + ", OpenGL " + glVersion;
    // The result is ignored, so a driver that refuses the swap interval does not stop the window
    // from opening.
    w->SetVSync(settings.vSync);
    return w;
}

// Tears down in reverse order of Open, the context before its window and the window before the
// video subsystem. It also runs on a partly opened window when Open returns an error.
SdlWindow::~SdlWindow() {
    if (context_) sdl_->GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) sdl_->DestroyWindow(window_);
    if (videoInitialised_) sdl_->QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last SDL user also frees SDL's own state (its session-bus connection, hints).
    if (sdl_->WasInit(SDL_INIT_EVERYTHING) == 0) sdl_->Quit();
}

std::uint32_t SdlWindow::Id() const { return sdl_->GetWindowID(window_); }

// Asked of SDL on each call instead of cached, so the size follows resizes and full-screen
// changes.
int SdlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    sdl_->GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    sdl_->GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int SdlWindow::PointWidth() const {
    int w = 0, h = 0;
    sdl_->GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::PointHeight() const {
    int w = 0, h = 0;
    sdl_->GetWindowSize(window_, &w, &h);
    return h;
}

// The flag changes only if SDL succeeds, so after a refusal FullScreen() still reports the earlier
// mode.
void SdlWindow::SetFullScreen(bool fullScreen) {
    if (sdl_->SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = fullScreen;
}

bool SdlWindow::SetVSync(bool vSync) {
    if (!vSync) return sdl_->GL_SetSwapInterval(0) == 0;
    // Adaptive vertical sync first (late frames tear instead of halving the rate).
    return sdl_->GL_SetSwapInterval(-1) == 0 || sdl_->GL_SetSwapInterval(1) == 0;
}

void SdlWindow::MakeCurrent() { sdl_->GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void* SdlWindow::GlFunction(const char* name) const { return sdl_->GL_GetProcAddress(name); }

bool SdlWindow::GlExtension(const char* name) const { return sdl_->GL_ExtensionSupported(name) == SDL_TRUE; }

void SdlWindow::Swap() { sdl_->GL_SwapWindow(window_); }

}  // namespace Engine
