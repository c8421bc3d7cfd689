// SDL's functions, from the library loaded when a window or a sound card is first opened (or a
// WAV file read) rather than at start-up: a headless run never loads SDL and the display and
// sound libraries it pulls in. Loaded once per process.
#pragma once

#include <SDL2/SDL.h>

#include "engine/core/Result.h"

namespace Engine {

struct SdlLibrary {
    static constexpr const char* kFile = "libSDL2-2.0.so.0";

    // The loaded library, or why it cannot be used (tried once).
    static Result<const SdlLibrary*> Load();

    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_WasInit) WasInit = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;

    decltype(&SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&SDL_GetWindowID) GetWindowID = nullptr;
    decltype(&SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&SDL_SetWindowFullscreen) SetWindowFullscreen = nullptr;
    decltype(&SDL_GL_SetAttribute) GL_SetAttribute = nullptr;
    decltype(&SDL_GL_CreateContext) GL_CreateContext = nullptr;
    decltype(&SDL_GL_DeleteContext) GL_DeleteContext = nullptr;
    decltype(&SDL_GL_MakeCurrent) GL_MakeCurrent = nullptr;
    decltype(&SDL_GL_GetDrawableSize) GL_GetDrawableSize = nullptr;
    decltype(&SDL_GL_SetSwapInterval) GL_SetSwapInterval = nullptr;
    decltype(&SDL_GL_SwapWindow) GL_SwapWindow = nullptr;
    decltype(&SDL_GL_GetProcAddress) GL_GetProcAddress = nullptr;
    decltype(&SDL_GL_ExtensionSupported) GL_ExtensionSupported = nullptr;

    decltype(&SDL_PollEvent) PollEvent = nullptr;
    decltype(&SDL_StartTextInput) StartTextInput = nullptr;
    decltype(&SDL_StopTextInput) StopTextInput = nullptr;

    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
};

}  // namespace Engine
