/*
 * Opens SDL's shared library and collects its functions into one table of pointers. The first Load
 * runs Bind and keeps the outcome, table or error, for the rest of the process; callers share a
 * pointer to that table.
 */
#include "engine/platform/SdlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {
namespace {

// The local SharedLibrary ends with this function, but its handle is never closed, so the pointers
// in the returned table stay valid.
Result<SdlLibrary> Bind() {
    auto library = SharedLibrary::Open(SdlLibrary::kFile);
    if (!library) return Error{library.ErrorMessage()};
    SdlLibrary sdl;
    // Each slot's type supplies the cast, and nothing checks it against the name, so a slot and
    // its string must be kept matching by hand.
    SharedLibrary::Binder bind(library.Value());
    bind(sdl.GetError, "SDL_GetError");
    bind(sdl.SetHint, "SDL_SetHint");
    bind(sdl.InitSubSystem, "SDL_InitSubSystem");
    bind(sdl.QuitSubSystem, "SDL_QuitSubSystem");
    bind(sdl.WasInit, "SDL_WasInit");
    bind(sdl.Quit, "SDL_Quit");
    bind(sdl.CreateWindow, "SDL_CreateWindow");
    bind(sdl.DestroyWindow, "SDL_DestroyWindow");
    bind(sdl.GetWindowID, "SDL_GetWindowID");
    bind(sdl.GetWindowSize, "SDL_GetWindowSize");
    bind(sdl.SetWindowFullscreen, "SDL_SetWindowFullscreen");
    bind(sdl.GL_SetAttribute, "SDL_GL_SetAttribute");
    bind(sdl.GL_CreateContext, "SDL_GL_CreateContext");
    bind(sdl.GL_DeleteContext, "SDL_GL_DeleteContext");
    bind(sdl.GL_MakeCurrent, "SDL_GL_MakeCurrent");
    bind(sdl.GL_GetDrawableSize, "SDL_GL_GetDrawableSize");
    bind(sdl.GL_SetSwapInterval, "SDL_GL_SetSwapInterval");
    bind(sdl.GL_SwapWindow, "SDL_GL_SwapWindow");
    bind(sdl.GL_GetProcAddress, "SDL_GL_GetProcAddress");
    bind(sdl.GL_ExtensionSupported, "SDL_GL_ExtensionSupported");
    bind(sdl.PollEvent, "SDL_PollEvent");
    bind(sdl.StartTextInput, "SDL_StartTextInput");
    bind(sdl.StopTextInput, "SDL_StopTextInput");
    bind(sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
    bind(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
    bind(sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
    bind(sdl.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
    bind(sdl.RWFromFile, "SDL_RWFromFile");
    bind(sdl.LoadWAV_RW, "SDL_LoadWAV_RW");
    bind(sdl.FreeWAV, "SDL_FreeWAV");
    bind(sdl.BuildAudioCVT, "SDL_BuildAudioCVT");
    bind(sdl.ConvertAudio, "SDL_ConvertAudio");
    // One check covers the whole table: after a missing name the remaining slots are null, and the
    // partly filled table is discarded here.
    if (const Status bound = bind.Outcome(); !bound) return Error{bound.ErrorMessage()};
    return sdl;
}

}  // namespace

Result<const SdlLibrary*> SdlLibrary::Load() {
    // Thread-safe, and kept for the process: windows, devices and the audio thread hold it.
    static const Result<SdlLibrary> loaded = Bind();
    if (!loaded) return Error{loaded.ErrorMessage()};
    return &loaded.Value();
}

}  // namespace Engine
