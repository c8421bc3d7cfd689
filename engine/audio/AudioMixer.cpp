/*
 * Sums the playing voices into interleaved stereo, or only moves their positions, with the same
 * end and loop rules on both paths. Mix and Advance hold the mutex for their whole pass over the
 * voices, so a change by the game lands between blocks and not inside one. The mutex is not
 * recursive: code that holds Lock() must not call a method that locks again.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::AudioMixer(int outputFrequency) : outputFrequency_(std::max(1, outputFrequency)) {}

void AudioMixer::SetOutputFrequency(int frequency) {
    auto lock = Lock();
    outputFrequency_ = std::max(1, frequency);
}

void AudioMixer::Add(std::shared_ptr<AudioVoice> voice) {
    auto lock = Lock();
    // A voice listed twice would be heard twice and advance at double speed.
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(std::move(voice));
}

void AudioMixer::Remove(const std::shared_ptr<AudioVoice>& voice) {
    auto lock = Lock();
    std::erase(voices_, voice);
}

void AudioMixer::SetMasterVolume(float volume) {
    auto lock = Lock();
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioMixer::MixVoice(AudioVoice& v, float* out, std::size_t frames) {
    const AudioClip& clip = *v.clip;
    const std::size_t length = clip.SampleCount();
    if (length == 0) {
        v.playing = false;
        return;
    }
    // Clip frames per output frame: a 24000 Hz clip at pitch 2 into 48000 Hz steps by 1.0, at
    // pitch 1 by 0.5.
    const double step = static_cast<double>(v.pitch) * clip.Frequency() / outputFrequency_;
    if (step <= 0.0) return;  // pitch 0 holds the place in silence
    // A muted voice still runs through the loop below, so its position keeps moving and it can
    // end.
    const float gain = v.mute ? 0.0f : v.volume * masterVolume_;
    // On a deferred clip not yet prepared, this read runs the maker under the mixer's lock.
    const float* s = clip.Samples().data();
    const bool stereo = clip.Channels() == 2;
    for (std::size_t f = 0; f < frames; ++f) {
        // The end is noticed at the first frame past it, so a clip that ends exactly with a block
        // counts as playing until the next call.
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) {
                v.playing = false;
                v.position = 0.0;
                return;
            }
            // The remainder keeps the overshoot, so loops stay in time: with a length of 100,
            // position 100.5 becomes 0.5.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        const auto i0 = static_cast<std::size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        // The last frame has no successor: a loop blends into frame 0, a one-shot holds its own
        // value.
        if (i1 >= length) i1 = v.loop ? 0 : i0;
        float left, right;
        if (stereo) {
            left = s[i0 * 2] + (s[i1 * 2] - s[i0 * 2]) * frac;
            right = s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * frac;
        } else {
            // Linear blend: position 10.25 gives three quarters of frame 10 and one quarter of
            // frame 11.
            left = right = s[i0] + (s[i1] - s[i0]) * frac;
        }
        out[f * 2] += left * gain;
        out[f * 2 + 1] += right * gain;
        v.position += step;
    }
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    auto lock = Lock();
    for (const auto& voice : voices_) {
        if (voice->playing && voice->clip) MixVoice(*voice, out, frames);
    }
    // Clipping waits until all voices are added, so 0.8 + 0.7 - 0.6 gives 0.9 and not 0.4.
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// What MixVoice does to the position and the playing state, a stretch at a time instead of a
// frame at a time: the clip ends (or wraps) at the first frame that starts past its last sample.
void AudioMixer::AdvanceVoice(AudioVoice& v, std::size_t frames) const {
    const double length = static_cast<double>(v.clip->SampleCount());
    if (length == 0.0) {
        v.playing = false;
        return;
    }
    const double step = static_cast<double>(v.pitch) * v.clip->Frequency() / outputFrequency_;
    if (step <= 0.0) return;  // pitch 0 holds the place
    while (frames > 0) {
        if (v.position >= length) {
            if (!v.loop) {
                v.playing = false;
                v.position = 0.0;
                return;
            }
            v.position = std::fmod(v.position, length);
        }
        // Frames until the position passes the end (at least one, so rounding cannot stall).
        const double untilEnd = std::max(1.0, std::ceil((length - v.position) / step));
        // With length 100, position 98.5 and step 1, untilEnd is 2. If more frames are due, the
        // position moves to 100.5 and the next pass wraps or ends it; otherwise that is left to
        // the next call, as in MixVoice.
        if (untilEnd >= static_cast<double>(frames)) {
            v.position += step * static_cast<double>(frames);
            return;
        }
        v.position += step * untilEnd;
        frames -= static_cast<std::size_t>(untilEnd);
    }
}

void AudioMixer::Advance(std::size_t frames) {
    auto lock = Lock();
    for (const auto& voice : voices_) {
        if (voice->playing && voice->clip) AdvanceVoice(*voice, frames);
    }
}

}  // namespace Engine
