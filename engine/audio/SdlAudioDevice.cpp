/*
 * Opens an output device through SDL, whose callback then pulls blocks from the mixer. Open
 * creates the object first and records each step in it, so an early return lets the destructor
 * undo just the steps that were reached. Playback is released last, once the mixer knows the
 * device's rate.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/platform/SdlLibrary.h"

namespace Engine {

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(AudioMixer& mixer, int frequency) {
    const auto library = SdlLibrary::Load();
    if (!library) return Error{"no audio driver: " + library.ErrorMessage()};
    const SdlLibrary& sdl = *library.Value();
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice(mixer, sdl));
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("no audio driver: ") + sdl.GetError()};
    d->initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = d.get();
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so Callback can rely on stereo floats.
    d->device_ = sdl.OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d->device_ == 0) return Error{std::string("no audio device: ") + sdl.GetError()};
    d->frequency_ = have.freq;
    // Mixing for 48000 Hz on a device running at 44100 Hz would sound slow and low.
    mixer.SetOutputFrequency(have.freq);
    const char* driver = sdl.GetCurrentAudioDriver();
    d->name_ = std::string("SDL ") + (driver ? driver : "audio");
    sdl.PauseAudioDevice(d->device_, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) sdl_.CloseAudioDevice(device_);  // waits for the callback to finish
    if (initialised_) sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    // Shuts SDL down only when no other subsystem is still in use.
    if (sdl_.WasInit(SDL_INIT_EVERYTHING) == 0) sdl_.Quit();
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame is 8 bytes, so 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(float));
    d->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
