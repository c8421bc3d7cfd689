/*
 * Builds clips from ready samples, from a maker that runs on first read, or from a WAV file
 * decoded through SDL. Both constructors clamp the channels to 1 or 2 and the rate to at least 1,
 * so dividing by either cannot hit zero. Samples from each source pass through Sanitise before a
 * reader gets them; LoadWav ends in Create to share that path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/SdlLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

// Samples in -1..1; a value that is not a number is silence.
void Sanitise(std::vector<float>& samples) {
    for (float& s : samples) {
        // This test comes before the clamp because std::clamp lets a NaN through. Infinities
        // become silence too, not full scale.
        if (!std::isfinite(s)) s = 0.0f;
        s = std::clamp(s, -1.0f, 1.0f);
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(1, frequency)),
      samples_(std::move(samples)) {
    // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
    samples_.resize(samples_.size() / static_cast<std::size_t>(channels_) * static_cast<std::size_t>(channels_));
    Sanitise(samples_);
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(DeferredTag, std::string name, int channels, int frequency, std::size_t frames, SampleMaker make)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(1, frequency)),
      frames_(frames),
      make_(std::move(make)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, int frequency, std::size_t frames,
                                               SampleMaker make) {
    if (!make) throw std::invalid_argument("AudioClip::Deferred: no sample maker for " + name);
    return std::make_shared<AudioClip>(DeferredTag{}, std::move(name), channels, frequency, frames, std::move(make));
}

const std::vector<float>& AudioClip::Samples() const {
    // The game thread and the audio thread may both arrive here: one runs the maker and the other
    // waits until samples_ is filled. If the maker throws, the flag stays unset and the next read
    // tries again.
    std::call_once(made_, [this] {
        if (!make_) return;
        std::vector<float> made = make_();
        // The mixer indexes by SampleCount, not by the vector's size, so the two must agree.
        made.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
        Sanitise(made);
        samples_ = std::move(made);
        make_ = nullptr;
    });
    return samples_;
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadWav(const std::filesystem::path& path) {
    const auto library = SdlLibrary::Load();
    if (!library) return Error{"cannot read " + path.filename().string() + ": " + library.ErrorMessage()};
    const SdlLibrary& sdl = *library.Value();
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the file stream itself, on failure as well.
    if (!sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1, &wav, &buffer, &length)) {
        return Error{"cannot read " + path.filename().string() + ": " + sdl.GetError()};
    }
    const Uint8 outChannels = static_cast<Uint8>(std::min<int>(wav.channels, 2));
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only format and channel count change here; the mixer
    // resamples later.
    if (sdl.BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, outChannels, wav.freq) < 0) {
        sdl.FreeWAV(buffer);
        return Error{std::string("unsupported WAV format: ") + sdl.GetError()};
    }
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes with a len_mult of 2
    // take 2000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    sdl.FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && sdl.ConvertAudio(&cvt) != 0)
        return Error{std::string("WAV conversion failed: ") + sdl.GetError()};
    // len_cvt is the size after conversion; without one, the loaded bytes are already floats in
    // the right layout.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return Create(path.stem().string(), outChannels, wav.freq, std::move(samples));
}

}  // namespace Engine
