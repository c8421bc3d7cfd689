// Audio as a runtime module: the mixer and its device (SDL's sound card, or the null device when
// headless or when no device opens, which it says in the log). WAV files load as clips.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace Engine {

class AudioSystem : public RuntimeModule {
public:
    static constexpr int kOrder = 900;

    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    int Order() const override { return kOrder; }
    // The null device advances by the frame's real time.
    void EndFrame() override;

    // Tries the sound card; false keeps (or switches to) the null device.
    bool OpenDevice();
    void UseNullDevice();
    AudioDevice& Device() { return *device_; }
    AudioMixer& Mixer() { return mixer_; }

    // The listener's volume over everything (0..1).
    void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
    float MasterVolume() const { return mixer_.MasterVolume(); }

private:
    Runtime& runtime_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace Engine
