// The sound card through SDL's audio callback, which pulls the mixer on SDL's audio thread.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Result.h"

namespace Engine {

struct SdlLibrary;

class SdlAudioDevice : public AudioDevice {
public:
    // Fails (no driver, no card, busy device) as a result; the caller falls back to null.
    static Result<std::unique_ptr<SdlAudioDevice>> Open(AudioMixer& mixer, int frequency = 48000);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsNull() const override { return false; }
    std::string Name() const override { return name_; }
    int Frequency() const override { return frequency_; }
    void Advance(float) override {}

private:
    SdlAudioDevice(AudioMixer& mixer, const SdlLibrary& sdl) : mixer_(mixer), sdl_(sdl) {}
    static void Callback(void* self, std::uint8_t* stream, int length);

    AudioMixer& mixer_;
    const SdlLibrary& sdl_;
    std::uint32_t device_ = 0;
    bool initialised_ = false;
    int frequency_ = 0;
    std::string name_;
};

}  // namespace Engine
