#include "content/scenes/GameAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

namespace {

constexpr float kMusicVolume = 0.6f;   // template volume of the tracks
constexpr float kEffectVolume = 0.8f;  // template volume of the effects
constexpr float kNoteSeconds = 0.25f;  // one step of a tune (s)
constexpr int kNotes = 16;             // steps of a tune (4 s loop)

// Semitone steps of the tunes' patterns (a pentatonic scale keeps them pleasant).
constexpr std::array<int, 5> kScale{0, 2, 4, 7, 9};

// sin(phase + k * radiansPerFrame) for k = 0 .. count - 1: the same wave as calling sin at every
// frame, at a fraction of the cost. The frames of a block come from one (sin, cos) pair by the
// angle sum rule; the pair turns on a block at a time in double precision, so that its drift over
// a note stays far below a float sample's resolution.
void FillSine(double radiansPerFrame, double phase, float* out, int count) {
    constexpr int kBlock = 8;
    float blockSin[kBlock], blockCos[kBlock];
    for (int k = 0; k < kBlock; ++k) {
        blockSin[k] = static_cast<float>(std::sin(radiansPerFrame * k));
        blockCos[k] = static_cast<float>(std::cos(radiansPerFrame * k));
    }
    const double stepSin = std::sin(radiansPerFrame * kBlock), stepCos = std::cos(radiansPerFrame * kBlock);
    double s = std::sin(phase), c = std::cos(phase);
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        const float fs = static_cast<float>(s), fc = static_cast<float>(c);
        float* block = out + i;
        for (int k = 0; k < kBlock; ++k) block[k] = fs * blockCos[k] + fc * blockSin[k];
        const double turned = s * stepCos + c * stepSin;
        c = c * stepCos - s * stepSin;
        s = turned;
    }
    const float fs = static_cast<float>(s), fc = static_cast<float>(c);
    for (int k = 0; i + k < count; ++k) out[i + k] = fs * blockCos[k] + fc * blockSin[k];
}

// The decay of a note over its frames, shared by every note of every tune.
const std::vector<float>& NoteEnvelope(int noteFrames) {
    static const std::vector<float> envelope = [noteFrames] {  // every tune has the same note length
        std::vector<float> e(static_cast<std::size_t>(noteFrames));
        for (int i = 0; i < noteFrames; ++i) {
            const float t = static_cast<float>(i) / GameAudio::sampleRate;
            e[static_cast<std::size_t>(i)] = std::exp(-4.0f * t / kNoteSeconds);
        }
        return e;
    }();
    return envelope;
}

// Sixteen notes of a pentatonic melody picked by the seed, over a bass an octave below the root.
std::vector<float> ComposeTune(float rootHz, int seed) {
    constexpr int noteFrames = static_cast<int>(kNoteSeconds * GameAudio::sampleRate);
    const std::vector<float>& envelope = NoteEnvelope(noteFrames);
    std::vector<float> samples(static_cast<std::size_t>(noteFrames) * kNotes);
    std::vector<float> bass(noteFrames);
    // The decaying lead of each pitch, made once: the melody repeats its notes.
    std::map<float, std::vector<float>> voices;
    constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
    const double bassStep = kTwoPi * rootHz * 0.5 / GameAudio::sampleRate;  // the root an octave down (rad per frame)
    unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1u;
    for (int n = 0; n < kNotes; ++n) {
        state = state * 1664525u + 1013904223u;
        const int degree = static_cast<int>((state >> 16) % kScale.size());
        const int octave = static_cast<int>((state >> 24) % 2);
        const float hz = rootHz * std::pow(2.0f, (kScale[static_cast<std::size_t>(degree)] + 12 * octave) / 12.0f);
        std::vector<float>& voice = voices[hz];
        if (voice.empty()) {
            // A soft square-ish lead, the note and its third harmonic (sin 3x = sin x (3 - 4 sin² x)),
            // starting from phase 0 and decaying over the note.
            voice.resize(noteFrames);
            FillSine(kTwoPi * hz / GameAudio::sampleRate, 0.0, voice.data(), noteFrames);
            for (int i = 0; i < noteFrames; ++i) {
                const float s = voice[static_cast<std::size_t>(i)];
                voice[static_cast<std::size_t>(i)] =
                    0.22f * envelope[static_cast<std::size_t>(i)] * (s + 0.3f * s * (3.0f - 4.0f * s * s));
            }
        }
        // Over a steady bass that runs on through the notes.
        FillSine(bassStep, bassStep * n * noteFrames, bass.data(), noteFrames);
        float* out = &samples[static_cast<std::size_t>(n * noteFrames)];
        for (int i = 0; i < noteFrames; ++i) {
            out[i] = voice[static_cast<std::size_t>(i)] + 0.11f * bass[static_cast<std::size_t>(i)];
        }
    }
    return samples;
}

// A tone decaying over its length.
std::vector<float> ComposeBlip(float hz, float seconds, int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    FillSine(2.0 * 3.14159265358979323846 * hz / GameAudio::sampleRate, 0.0, samples.data(), frames);
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / GameAudio::sampleRate;
        samples[static_cast<std::size_t>(i)] *= 0.5f * std::exp(-6.0f * t / seconds);
    }
    return samples;
}

}  // namespace

std::shared_ptr<Engine::AudioClip> GameAudio::Tune(const std::string& name, float rootHz, int seed) {
    // Made once per process: clips are immutable, and composing the tunes cost more than the rest
    // of a scene load. Composed when first played on a sound card: start-up registers every tune
    // and plays one.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, float, int>, std::shared_ptr<Engine::AudioClip>> made;
    const std::lock_guard lock(mutex);
    auto& clip = made[{name, rootHz, seed}];
    if (clip) return clip;
    constexpr int noteFrames = static_cast<int>(kNoteSeconds * sampleRate);
    return clip = Engine::AudioClip::Deferred(name, 1, sampleRate, static_cast<std::size_t>(noteFrames) * kNotes,
                                              [rootHz, seed] { return ComposeTune(rootHz, seed); });
}

std::shared_ptr<Engine::AudioClip> GameAudio::Blip(const std::string& name, float hz, float seconds) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, float, float>, std::shared_ptr<Engine::AudioClip>> made;
    const std::lock_guard lock(mutex);
    auto& clip = made[{name, hz, seconds}];
    if (clip) return clip;
    const int frames = static_cast<int>(seconds * sampleRate);
    return clip = Engine::AudioClip::Deferred(name, 1, sampleRate, static_cast<std::size_t>(frames),
                                              [hz, seconds, frames] { return ComposeBlip(hz, seconds, frames); });
}

Engine::ObjectTemplate GameAudio::Make() {
    return {"AudioManager", [](Engine::GameObject& root) {
                auto& player = root.AddComponent<AudioManager>();
                const auto music = [&](std::string name, float hz, int seed) {
                    Sound sound;
                    sound.clipName = name;
                    sound.clip = Tune(name, hz, seed);
                    sound.volume = kMusicVolume;
                    player.sounds.push_back(std::move(sound));
                };
                const auto effect = [&](std::string_view name, float hz, float seconds) {
                    Sound sound;
                    sound.clipName = std::string(name);
                    sound.clip = Blip(sound.clipName, hz, seconds);
                    sound.volume = kEffectVolume;
                    player.sounds.push_back(std::move(sound));
                };
                music(std::string(SoundPath::BGM_Login), 196.0f, 1);
                music(std::string(SoundPath::BGM_MainMenu), 220.0f, 2);
                music(std::string(SoundPath::BGM_Modification), 247.0f, 3);
                for (int stage = 1; stage <= stageCount; ++stage) {
                    const std::string name =
                        std::string(SoundPath::BGM_Stage) + (stage < 10 ? "_0" : "_") + std::to_string(stage);
                    music(name, 165.0f * std::pow(2.0f, stage / 12.0f), 10 + stage);
                }
                effect(SoundPath::SFX_GenericButton, 880.0f, 0.08f);
                effect(SoundPath::SFX_GameStartButton, 660.0f, 0.3f);
                effect(SoundPath::SFX_RaceStartTimer, 440.0f, 0.25f);
                effect(SoundPath::SFX_RaceStartGO, 880.0f, 0.6f);
            }};
}

void GameAudio::Register(Engine::ResourceRegistry& resources) {
    resources.Register<Engine::ObjectTemplate>(
        Engine::ResourceRegistry::Join(AudioManager::TemplateFolder, AudioManager::TemplateName),
        std::make_shared<Engine::ObjectTemplate>(Make()));
}

}  // namespace Zorvik::Content
