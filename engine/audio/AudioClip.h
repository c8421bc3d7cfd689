// A sound in memory: float samples in -1..1, interleaved when stereo, at the clip's own sample
// rate. Made in code (the game's generated sounds) or read from a WAV file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

class AudioClip {
public:
    // channels 1 or 2; samples holds frames * channels values.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    // PCM WAV (8, 16 or 32 bit, float, mono or stereo; more channels are mixed down to two).
    static Result<std::shared_ptr<AudioClip>> LoadWav(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Frames (one sample per channel each).
    std::size_t SampleCount() const { return frames_; }
    // Seconds.
    float Length() const {
        return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.0f;
    }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int frequency_;  // frames per second (Hz)
    std::vector<float> samples_;
    std::size_t frames_;
};

}  // namespace Engine
