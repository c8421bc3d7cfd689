// A sound in memory: float samples in -1..1, interleaved when stereo, at the clip's own sample
// rate. Made in code (the game's generated sounds) or read from a WAV file. A clip made in code may
// defer its samples until they are first read: its length is known up front, so sources play, end
// and loop by it (the null device never reads samples at all), and a game that registers many
// sounds pays only for those it plays on a real device.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace Engine {

class AudioClip {
public:
    // channels 1 or 2; samples holds frames * channels values.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
    // frames known now, the samples made by make when first read (once, on whichever thread reads
    // first). make's result is fitted to frames * channels: cut, or padded with silence.
    using SampleMaker = std::function<std::vector<float>()>;
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, int frequency, std::size_t frames,
                                               SampleMaker make);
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
    // Makes a deferred clip's samples if they are not made yet.
    const std::vector<float>& Samples() const;
    // Makes them now (on the game thread, before a real device's mixer would on its own thread).
    void Prepare() const { Samples(); }

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    struct DeferredTag {};

public:
    // Through Deferred only (the tag is private).
    AudioClip(DeferredTag, std::string name, int channels, int frequency, std::size_t frames, SampleMaker make);

private:
    std::string name_;
    int channels_;
    int frequency_;  // frames per second (Hz)
    std::size_t frames_;
    mutable std::once_flag made_;
    mutable SampleMaker make_;  // empty once the samples are made
    mutable std::vector<float> samples_;
};

}  // namespace Engine
