// A small synthesiser for the game's sounds: band-limited oscillators, envelopes, glides, filtered
// noise, drums, echo; in loop mode what runs past the end continues at the start.
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Zorvik::Content {

enum class Waveform { Sine, Triangle, Square, Saw, Pulse, Noise };

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    // Level at time t (s) of a note held for `held` seconds.
    float Level(float t, float held) const;
};

// One note for Tone(): all times in seconds, frequencies in hertz.
struct Note {
    float start = 0;
    float held = 0.2f;
    float hz = 440;
    float endHz = 0;  // glide to this by the end of the hold (0: none)
    Waveform wave = Waveform::Sine;
    Envelope envelope;
    float gain = 0.3f;
    float lowpass = 0;  // cut-off (0: open)
    float vibratoHz = 0;
    float vibratoDepth = 0;  // semitones
    float pan = 0;           // reserved: clips are mono
};

class SoundSynth {
public:
    SoundSynth(int frequency, float seconds, bool loop = false, unsigned seed = 1);

    int Frequency() const { return frequency_; }
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }
    const std::vector<float>& Samples() const { return samples_; }

    void Tone(const Note& note);
    // Noise shaped by an envelope and a band (lowpass 0: open; highpass 0: none).
    void Noise(float start, float held, Envelope envelope, float gain, float lowpass, float highpass);
    void Kick(float start, float gain);
    void Snare(float start, float gain);
    void HiHat(float start, float gain, bool open);
    // Repeats of everything so far, delay seconds apart, each feedback times as loud.
    void Echo(float delay, float feedback, float mix);
    // Scales so the loudest sample reaches peak.
    void Normalize(float peak);
    // Short fades at both ends (one-shot sounds start and stop without a click).
    void FadeEnds(float seconds);

    std::shared_ptr<Engine::AudioClip> Clip(std::string name) const;

    static float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

private:
    void Add(long index, float value);
    float Random();  // -1..1

    int frequency_;
    bool loop_;
    std::vector<float> samples_;
    std::mt19937 random_;
};

}  // namespace Zorvik::Content
