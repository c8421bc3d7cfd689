/*
 * Builds each sound effect from short tones and noise bursts laid over one another in a SoundSynth
 * buffer. Make accepts only names listed in kNames, and on the first request Synthesise picks the
 * recipe for the name. Each recipe mixes its layers, sets the level and returns a clip under the
 * requested name; the engine and screech recipes are built to loop, the rest play once. Finished
 * clips stay in a static map behind a mutex, so later requests share one clip.
 */
#include "content/procedural/GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "content/procedural/SoundSynth.h"

namespace Zorvik::Content {
namespace {

std::shared_ptr<Engine::AudioClip> Button() {
    SoundSynth s(GeneratedSounds::kFrequency, 0.09f);
    s.Tone({0, 0.012f, 1800, 1100, Waveform::Sine, {0.0008f, 0.02f, 0.3f, 0.04f}, 0.5f, 0, 0, 0, 0});
    s.Tone({0, 0.01f, 3600, 0, Waveform::Triangle, {0.0005f, 0.01f, 0.1f, 0.02f}, 0.12f, 0, 0, 0, 0});
    s.Noise(0, 0.004f, {0.0003f, 0.004f, 0.2f, 0.006f}, 0.25f, 9000, 2500);
    s.Normalize(0.7f);
    s.FadeEnds(0.002f);
    return s.Clip("SFX.GenericButton");
}

std::shared_ptr<Engine::AudioClip> StartButton() {
    SoundSynth s(GeneratedSounds::kFrequency, 1.1f);
    // The notes start 0.07 s apart, at 0, 0.07, 0.14 and 0.21 s, and each is doubled an octave
    // higher by adding 12 to its MIDI number.
    const float notes[] = {72, 76, 79, 84};  // C E G C, rising
    for (int i = 0; i < 4; ++i) {
        const float at = 0.07f * static_cast<float>(i);
        s.Tone({at,
                0.12f,
                SoundSynth::MidiToHz(notes[i]),
                0,
                Waveform::Triangle,
                {0.003f, 0.08f, 0.5f, 0.35f},
                0.35f,
                0,
                5,
                0.08f,
                0});
        s.Tone({at,
                0.1f,
                SoundSynth::MidiToHz(notes[i] + 12),
                0,
                Waveform::Sine,
                {0.002f, 0.05f, 0.3f, 0.3f},
                0.12f,
                0,
                0,
                0,
                0});
    }
    // Starts at 0.28 s, the next place in the 0.07 s rhythm; note 91 is a G, a fifth above the
    // last C.
    s.Tone({0.28f, 0.25f, SoundSynth::MidiToHz(91), 0, Waveform::Sine, {0.01f, 0.1f, 0.4f, 0.4f}, 0.1f, 0, 6, 0.1f, 0});
    s.Echo(0.11f, 0.35f, 0.6f);
    s.Normalize(0.75f);
    s.FadeEnds(0.004f);
    return s.Clip("SFX.GameStartButton");
}

// Two tones an octave apart, both on A; Go uses the same 880 and 1760 Hz, so the two sounds match
// in key.
std::shared_ptr<Engine::AudioClip> Tick() {
    SoundSynth s(GeneratedSounds::kFrequency, 0.35f);
    s.Tone({0, 0.16f, 880, 0, Waveform::Square, {0.002f, 0.04f, 0.6f, 0.06f}, 0.25f, 3200, 0, 0, 0});
    s.Tone({0, 0.16f, 1760, 0, Waveform::Sine, {0.002f, 0.04f, 0.4f, 0.06f}, 0.15f, 0, 0, 0, 0});
    s.Normalize(0.7f);
    s.FadeEnds(0.003f);
    return s.Clip("SFX.Countdown_Timer");
}

std::shared_ptr<Engine::AudioClip> Go() {
    SoundSynth s(GeneratedSounds::kFrequency, 1.0f);
    // An A major triad: A, C sharp and E.
    for (float hz : {1760.0f, 2217.46f, 2637.02f}) {
        s.Tone({0, 0.55f, hz, 0, Waveform::Square, {0.003f, 0.08f, 0.55f, 0.3f}, 0.14f, 5200, 6, 0.05f, 0});
    }
    s.Tone({0, 0.5f, 880, 0, Waveform::Sine, {0.003f, 0.1f, 0.6f, 0.3f}, 0.25f, 0, 0, 0, 0});
    s.Normalize(0.75f);
    s.FadeEnds(0.003f);
    return s.Clip("SFX.Countdown_Start");
}

// One second that repeats seamlessly: every frequency is a whole number of hertz, and the
// firing rhythm throbs at 30 Hz.
std::shared_ptr<Engine::AudioClip> EngineLoop() {
    SoundSynth s(GeneratedSounds::kFrequency, 1.0f, true, 11);
    const Envelope steady{0.0f, 0.0f, 1.0f, 0.0f};
    s.Tone({0, 1.0f, 60, 0, Waveform::Saw, steady, 0.45f, 520, 0, 0, 0});
    s.Tone({0, 1.0f, 120, 0, Waveform::Pulse, steady, 0.22f, 700, 0, 0, 0});
    s.Tone({0, 1.0f, 30, 0, Waveform::Sine, steady, 0.35f, 0, 0, 0, 0});
    s.Tone({0, 1.0f, 180, 0, Waveform::Triangle, steady, 0.08f, 0, 0, 0, 0});
    s.Noise(0, 1.0f, steady, 0.12f, 900, 120);
    // Shapes a copy of the mix, so the level is also set by hand below instead of through
    // Normalize.
    std::vector<float> shaped = s.Samples();
    float peak = 0.0f;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const float t = static_cast<float>(i) / GeneratedSounds::kFrequency;
        // The factor swings between 0.6 and 1.0. One throb takes 22050 / 30 = 735 samples, so
        // exactly 30 fit in the loop and the last joins the first.
        shaped[i] *= 0.8f + 0.2f * std::sin(6.28318530718f * 30.0f * t);
        peak = std::max(peak, std::fabs(shaped[i]));
    }
    // Brings the highest peak, measured after shaping, to 0.7; a peak of 1.4 halves every sample.
    // The lower bound keeps a silent buffer from dividing by zero.
    for (float& v : shaped) v *= 0.7f / std::max(peak, 1e-6f);
    return Engine::AudioClip::Create("SFX.Engine", 1, GeneratedSounds::kFrequency, std::move(shaped));
}

// Whole-hertz tones complete whole cycles in the one-second loop, as in EngineLoop. There is no
// FadeEnds here, since a fade would be heard as a gap at every repeat.
std::shared_ptr<Engine::AudioClip> Screech() {
    SoundSynth s(GeneratedSounds::kFrequency, 1.0f, true, 23);
    const Envelope steady{0.0f, 0.0f, 1.0f, 0.0f};
    s.Tone({0, 1.0f, 1000, 0, Waveform::Triangle, steady, 0.35f, 0, 6, 0.6f, 0});
    s.Tone({0, 1.0f, 1500, 0, Waveform::Sine, steady, 0.15f, 0, 4, 0.5f, 0});
    s.Tone({0, 1.0f, 2300, 0, Waveform::Sine, steady, 0.06f, 0, 7, 0.4f, 0});
    s.Noise(0, 1.0f, steady, 0.5f, 4200, 1400);
    s.Normalize(0.65f);
    return s.Clip("SFX.TyreScreech");
}

std::shared_ptr<Engine::AudioClip> Crash() {
    SoundSynth s(GeneratedSounds::kFrequency, 1.2f, false, 31);
    s.Tone({0, 0.05f, 110, 38, Waveform::Sine, {0.001f, 0.2f, 0.3f, 0.35f}, 0.9f, 0, 0, 0, 0});
    s.Noise(0, 0.08f, {0.001f, 0.25f, 0.25f, 0.6f}, 0.7f, 5000, 200);
    // These pitches are not simple multiples of one another, so they ring like struck metal rather
    // than as one clear note.
    for (float hz : {1750.0f, 2430.0f, 3120.0f, 4010.0f}) {
        s.Tone({0.01f, 0.02f, hz, hz * 0.97f, Waveform::Sine, {0.0005f, 0.15f, 0.1f, 0.35f}, 0.08f, 0, 0, 0, 0});
    }
    s.Noise(0.18f, 0.02f, {0.001f, 0.1f, 0.2f, 0.3f}, 0.25f, 7000, 1500);  // bits settling
    s.Normalize(0.85f);
    s.FadeEnds(0.003f);
    return s.Clip("SFX.Crash");
}

std::shared_ptr<Engine::AudioClip> GearChange() {
    SoundSynth s(GeneratedSounds::kFrequency, 0.4f, false, 41);
    s.Noise(0, 0.12f, {0.02f, 0.08f, 0.4f, 0.15f}, 0.5f, 2500, 400);
    s.Tone({0.02f, 0.08f, 240, 160, Waveform::Saw, {0.005f, 0.05f, 0.4f, 0.08f}, 0.2f, 900, 0, 0, 0});
    s.Normalize(0.6f);
    s.FadeEnds(0.003f);
    return s.Clip("SFX.GearChange");
}

std::shared_ptr<Engine::AudioClip> ConeHit() {
    SoundSynth s(GeneratedSounds::kFrequency, 0.35f, false, 53);
    s.Tone({0, 0.03f, 260, 120, Waveform::Triangle, {0.001f, 0.06f, 0.3f, 0.12f}, 0.7f, 1800, 0, 0, 0});
    s.Tone({0, 0.02f, 640, 420, Waveform::Sine, {0.001f, 0.04f, 0.2f, 0.08f}, 0.25f, 0, 0, 0, 0});
    s.Noise(0, 0.015f, {0.0005f, 0.03f, 0.2f, 0.05f}, 0.35f, 3500, 300);
    s.Normalize(0.75f);
    s.FadeEnds(0.002f);
    return s.Clip("SFX.ConeHit");
}

// Every name in kNames needs a branch here; without one Make would accept the name and still
// return null.
std::shared_ptr<Engine::AudioClip> Synthesise(std::string_view name) {
    if (name == "SFX.GenericButton") return Button();
    if (name == "SFX.GameStartButton") return StartButton();
    if (name == "SFX.Countdown_Timer") return Tick();
    if (name == "SFX.Countdown_Start") return Go();
    if (name == "SFX.Engine") return EngineLoop();
    if (name == "SFX.TyreScreech") return Screech();
    if (name == "SFX.Crash") return Crash();
    if (name == "SFX.GearChange") return GearChange();
    if (name == "SFX.ConeHit") return ConeHit();
    return nullptr;
}

}  // namespace

std::shared_ptr<Engine::AudioClip> GeneratedSounds::Make(std::string_view name) {
    // An effect depends on its name alone and clips are immutable, so each is synthesised once
    // per process rather than at every scene load.
    static std::mutex mutex;
    static std::map<std::string_view, std::shared_ptr<Engine::AudioClip>> made;
    const auto known = std::find(kNames.begin(), kNames.end(), name);
    if (known == kNames.end()) return nullptr;
    const std::lock_guard lock(mutex);
    // Keyed by the entry in kNames, not by the caller's view, whose characters may be gone before
    // the next call. The lock covers the check and the synthesis, so no effect is made twice.
    auto& clip = made[*known];
    if (!clip) clip = Synthesise(name);
    return clip;
}

}  // namespace Zorvik::Content
