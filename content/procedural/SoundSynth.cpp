/*
 * Mixes notes, noise and drums into one mono buffer of float samples and hands it over as an audio
 * clip. Tone and Noise compute their samples one by one and sum them in through Add, which wraps
 * or drops what falls outside; the drums are short combinations of those two. Echo, Normalize and
 * FadeEnds rework the whole buffer, so they belong after the sounds they should affect. The noise
 * shares one seeded generator, so the order of calls changes its samples.
 */
#include "content/procedural/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace Zorvik::Content {
namespace {

constexpr float kTau = 6.28318530718f;

// Smooths the jump of a saw or square at the wrap (band-limited step).
float PolyBlep(float t, float dt) {
    // t is the phase in 0..1 and dt its step per frame. Just after the wrap the result runs from
    // -1 to 0, just before it from 0 to 1; a saw minus this passes through 0 at the jump instead
    // of leaping from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float Envelope::Level(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    const auto sustained = [&](float at) {
        if (at < attack) return attack > 0.0f ? at / attack : 1.0f;
        if (at < attack + decay) return 1.0f + (sustain - 1.0f) * (decay > 0.0f ? (at - attack) / decay : 1.0f);
        return sustain;
    };
    if (t <= held) return sustained(t);
    const float r = release > 0.0f ? (t - held) / release : 1.0f;
    // The release starts from the level reached when the hold ended, so a note let go during its
    // attack does not jump. With attack 0.001, decay 0.12, sustain 0.3 and a hold of 0.02 that
    // level is about 0.89; halfway through the release it is a quarter of that, 0.22.
    return r >= 1.0f ? 0.0f : sustained(held) * (1.0f - r) * (1.0f - r);
}

// frequency_ must stay declared before samples_, because members are initialised in declaration
// order and the buffer's length uses the clamped rate. A negative length gives an empty buffer.
SoundSynth::SoundSynth(int frequency, float seconds, bool loop, unsigned seed)
    : frequency_(std::max(1000, frequency)),
      loop_(loop),
      samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(frequency_))),
      random_(seed) {}

float SoundSynth::Random() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_); }

void SoundSynth::Add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    if (loop_) {
        // The remainder of a negative index is negative in C++, hence the second step: with n =
        // 1000, -1 becomes 999 and 1005 becomes 5.
        index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void SoundSynth::Tone(const Note& note) {
    const float rate = static_cast<float>(frequency_);
    const long first = static_cast<long>(note.start * rate);
    const long count = static_cast<long>((note.held + note.envelope.release) * rate);
    float phase = 0.0f, vibratoPhase = 0.0f, filtered = 0.0f;
    // One-pole filter coefficient; 1 lets the wave through unchanged.
    const float lowpassK = note.lowpass > 0.0f ? 1.0f - std::exp(-kTau * note.lowpass / rate) : 1.0f;
    // A note that fills a whole loop plays its loop once unheard first, so the filter has
    // settled where the loop joins.
    const long n = static_cast<long>(samples_.size());
    const bool settle = loop_ && count >= n;
    for (long i = settle ? -n : 0; i < count; ++i) {
        const bool heard = i >= 0;
        // The unheard pass uses the times 0 up to the loop's length, so the heard pass starts over
        // at t = 0 while phase and filter carry on.
        const float t = static_cast<float>(heard ? i : i + n) / rate;
        float hz = note.hz;
        // Glides by equal ratios, not equal hertz: from 150 to 42 the halfway point is about 79.
        // After the hold the pitch stays at endHz.
        if (note.endHz > 0.0f)
            hz = note.hz * std::pow(note.endHz / note.hz, std::min(1.0f, t / std::max(1e-4f, note.held)));
        if (note.vibratoDepth > 0.0f) {
            vibratoPhase += note.vibratoHz / rate;
            hz *= std::pow(2.0f, note.vibratoDepth * std::sin(kTau * vibratoPhase) / 12.0f);
        }
        const float dt = std::min(0.5f, hz / rate);
        // Summing steps keeps the wave continuous while hz changes; the cap on dt is half the
        // sample rate.
        phase += dt;
        phase -= std::floor(phase);
        float v = 0.0f;
        switch (note.wave) {
            case Waveform::Sine:
                v = std::sin(kTau * phase);
                break;
            case Waveform::Triangle:
                v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            case Waveform::Saw:
                v = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
                break;
            case Waveform::Square:
            case Waveform::Pulse: {
                const float width = note.wave == Waveform::Square ? 0.5f : 0.25f;
                v = phase < width ? 1.0f : -1.0f;
                // The rise at phase 0 is smoothed here. The fall at width is moved to the wrap
                // first: for width 0.25, phase 0.25 becomes 1 and wraps to 0.
                v += PolyBlep(phase, dt);
                float shifted = phase + (1.0f - width);
                shifted -= std::floor(shifted);
                v -= PolyBlep(shifted, dt);
                break;
            }
            case Waveform::Noise:
                v = Random();
                break;
        }
        filtered += (v - filtered) * lowpassK;
        if (heard) Add(first + i, filtered * note.gain * note.envelope.Level(t, note.held));
    }
}

void SoundSynth::Noise(float start, float held, Envelope envelope, float gain, float lowpass, float highpass) {
    const float rate = static_cast<float>(frequency_);
    const long first = static_cast<long>(start * rate);
    const long count = static_cast<long>((held + envelope.release) * rate);
    const float lpK = lowpass > 0.0f ? 1.0f - std::exp(-kTau * lowpass / rate) : 1.0f;
    const float hpK = highpass > 0.0f ? 1.0f - std::exp(-kTau * highpass / rate) : 0.0f;
    float low = 0.0f, bass = 0.0f;
    const long n = static_cast<long>(samples_.size());
    const bool settle = loop_ && count >= n;
    // Only the filters need to settle, so an eighth of the loop is run unheard.
    for (long i = settle ? -n / 8 : 0; i < count; ++i) {
        const float t = static_cast<float>(std::max(0L, i)) / rate;
        low += (Random() - low) * lpK;
        bass += (low - bass) * hpK;
        // Subtracting the slow-moving part leaves the band above highpass; with highpass 0 bass
        // stays 0 and nothing is removed.
        if (i >= 0) Add(first + i, (low - bass) * gain * envelope.Level(t, held));
    }
}

void SoundSynth::Kick(float start, float gain) {
    // These values follow the field order of Note, so reordering that struct would silently change
    // the drums.
    Tone({start, 0.02f, 150.0f, 42.0f, Waveform::Sine, {0.001f, 0.12f, 0.3f, 0.18f}, gain, 0, 0, 0, 0});
    Noise(start, 0.005f, {0.0005f, 0.01f, 0.2f, 0.01f}, gain * 0.3f, 3000.0f, 800.0f);
}

void SoundSynth::Snare(float start, float gain) {
    Tone({start, 0.02f, 230.0f, 160.0f, Waveform::Triangle, {0.001f, 0.05f, 0.2f, 0.08f}, gain * 0.5f, 0, 0, 0, 0});
    Noise(start, 0.03f, {0.001f, 0.08f, 0.25f, 0.12f}, gain, 7000.0f, 1200.0f);
}

void SoundSynth::HiHat(float start, float gain, bool open) {
    // Closed, it lasts 0.04 s in all; open, 0.24 s.
    Noise(start, open ? 0.12f : 0.01f, {0.0005f, 0.02f, 0.4f, open ? 0.12f : 0.03f}, gain, 0.0f, 6500.0f);
}

void SoundSynth::Echo(float delay, float feedback, float mix) {
    const long d = std::max(1L, static_cast<long>(delay * static_cast<float>(frequency_)));
    const long n = static_cast<long>(samples_.size());
    std::vector<float> wet(samples_.size(), 0.0f);
    // Two passes over a loop let the repeats of its end reach its start.
    const int passes = loop_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < n; ++i) {
            long from = i - d;
            if (from < 0) {
                if (!loop_) continue;
                from += n;
            }
            // Reading wet as well feeds each repeat into the next: with feedback 0.5 and mix 0.4,
            // a sample of 1 returns as 0.2, then 0.1.
            wet[static_cast<std::size_t>(i)] =
                (samples_[static_cast<std::size_t>(from)] + wet[static_cast<std::size_t>(from)]) * feedback;
        }
    }
    for (long i = 0; i < n; ++i) samples_[static_cast<std::size_t>(i)] += wet[static_cast<std::size_t>(i)] * mix;
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest <= 1e-9f) return;
    const float k = peak / loudest;
    for (float& s : samples_) s *= k;
}

// The first and last samples become exactly 0. Where the two fades overlap in a short clip, both
// factors apply.
void SoundSynth::FadeEnds(float seconds) {
    const auto n = static_cast<std::size_t>(seconds * static_cast<float>(frequency_));
    for (std::size_t i = 0; i < n && i < samples_.size(); ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= k;
        samples_[samples_.size() - 1 - i] *= k;
    }
}

std::shared_ptr<Engine::AudioClip> SoundSynth::Clip(std::string name) const {
    return Engine::AudioClip::Create(std::move(name), 1, frequency_, samples_);
}

}  // namespace Zorvik::Content
