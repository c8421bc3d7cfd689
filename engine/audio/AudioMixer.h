// Our mixer: adds the playing voices into stereo float at the output rate, pitch by resampling,
// volume and master volume; runs on the device's thread, the game changes voices under Lock().
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace Engine {

class AudioMixer {
public:
    explicit AudioMixer(int outputFrequency = 48000);

    int OutputFrequency() const { return outputFrequency_; }
    void SetOutputFrequency(int frequency);
    void Add(std::shared_ptr<AudioVoice> voice);
    void Remove(const std::shared_ptr<AudioVoice>& voice);

    // Fills frames stereo frames (2 * frames floats) with the mix, advancing the voices.
    void Mix(float* out, std::size_t frames);
    // Moves the voices on by frames as Mix would, without making the sound (the null device).
    void Advance(std::size_t frames);

    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }

private:
    void MixVoice(AudioVoice& voice, float* out, std::size_t frames);
    void AdvanceVoice(AudioVoice& voice, std::size_t frames) const;

    std::mutex mutex_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    int outputFrequency_;
    float masterVolume_ = 1.0f;  // 0..1
};

}  // namespace Engine
