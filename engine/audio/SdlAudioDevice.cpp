#include "engine/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>

namespace Engine {

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(AudioMixer& mixer, int frequency) {
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice(mixer));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("no audio driver: ") + SDL_GetError()};
    d->initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = d.get();
    SDL_AudioSpec have{};
    d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d->device_ == 0) return Error{std::string("no audio device: ") + SDL_GetError()};
    d->frequency_ = have.freq;
    mixer.SetOutputFrequency(have.freq);
    const char* driver = SDL_GetCurrentAudioDriver();
    d->name_ = std::string("SDL ") + (driver ? driver : "audio");
    SDL_PauseAudioDevice(d->device_, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    d->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
