/*
 * Composes each music loop from a row of a constant table, so a track is data played by one shared
 * routine. Make finds the row by exact name, takes a lock, and on the first request has Compose
 * place pads, drums, bass, arpeggio and lead in a SoundSynth buffer. Compose takes each bar's
 * chord from the row and turns scale degrees into MIDI notes through ScaleNote. Finished clips
 * stay in a static map that later requests share, while Tempo only reads the table and needs no
 * lock.
 */
#include "content/procedural/GeneratedMusic.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "content/procedural/SoundSynth.h"

namespace Zorvik::Content {
namespace {

// Compose reads indices 0 to 15 of each pattern string and 0 to 7 of chords without checking
// lengths, so a pattern must hold at least 16 characters.
struct Style {
    std::string_view name;
    float bpm;
    int root;  // MIDI note of the key's tonic (around C3)
    bool minor;
    std::array<int, 8> chords;  // scale degree of each bar's chord
    Waveform lead;
    Waveform bass;
    const char* kick;  // 16 steps per bar: x hit, . rest
    const char* snare;
    const char* hat;       // x closed, o open
    const char* bassline;  // x root, o octave, f fifth
    int arp;               // 0 none, 1 up, 2 up-down, 3 broken
    float swing;           // delay of off-beat sixteenths (fraction of a step)
    unsigned seed;
    bool pad;
    float leadGain;
};

// Names must equal the strings in GeneratedMusic::kNames, because Make and Tempo search this table
// and not that list. The seed drives the melody, while chords, bass and drum patterns are written
// out here.
constexpr std::array<Style, 10> kStyles{{
    {"BGM.Login",
     96,
     53,
     false,
     {0, 5, 3, 4, 0, 5, 1, 4},
     Waveform::Sine,
     Waveform::Triangle,
     "x.......x.......",
     "....x.......x...",
     "..x...x...x...x.",
     "x.....x...x.....",
     2,
     0.0f,
     101,
     true,
     0.22f},
    {"BGM.MainMenu",
     118,
     48,
     false,
     {0, 4, 5, 3, 0, 4, 3, 4},
     Waveform::Square,
     Waveform::Saw,
     "x...x...x...x...",
     "....x.......x...",
     "x.x.x.x.x.x.x.xo",
     "x..xo.x.x..xo.x.",
     1,
     0.0f,
     202,
     true,
     0.16f},
    {"BGM.Modification",
     104,
     45,
     true,
     {0, 3, 6, 4, 0, 3, 5, 4},
     Waveform::Saw,
     Waveform::Square,
     "x.....x...x.....",
     "....x..x....x...",
     "x.xxx.xxx.xxx.xo",
     "x..x..o.x..f..o.",
     3,
     0.28f,
     303,
     true,
     0.13f},
    {"BGM.Stage_01",
     140,
     40,
     true,
     {0, 5, 2, 6, 0, 5, 3, 4},
     Waveform::Saw,
     Waveform::Saw,
     "x...x...x...x...",
     "....x.......x..x",
     "x.x.x.x.x.x.x.x.",
     "xoxoxoxoxoxoxoxo",
     1,
     0.0f,
     401,
     false,
     0.15f},
    {"BGM.Stage_02",
     132,
     43,
     false,
     {0, 4, 5, 3, 1, 4, 0, 4},
     Waveform::Square,
     Waveform::Saw,
     "x...x...x..xx...",
     "....x.......x...",
     "xxx.xxx.xxx.xxx.",
     "x.x.o.x.x.x.o.xf",
     2,
     0.0f,
     402,
     true,
     0.15f},
    {"BGM.Stage_03",
     146,
     38,
     true,
     {0, 6, 5, 6, 0, 6, 3, 4},
     Waveform::Pulse,
     Waveform::Saw,
     "x..x..x.x..x..x.",
     "....x.......x...",
     "x.x.x.x.x.x.x.xo",
     "x.xox.xox.xox.xf",
     3,
     0.0f,
     403,
     false,
     0.15f},
    {"BGM.Stage_04",
     126,
     50,
     false,
     {0, 3, 4, 0, 5, 3, 1, 4},
     Waveform::Triangle,
     Waveform::Triangle,
     "x.....x.x.......",
     "....x.......x...",
     "x.x.x.x.x.x.x.x.",
     "x..o..x.f..o..x.",
     2,
     0.12f,
     404,
     true,
     0.24f},
    {"BGM.Stage_05",
     138,
     47,
     true,
     {0, 5, 6, 4, 0, 5, 6, 4},
     Waveform::Saw,
     Waveform::Square,
     "x...x...x...x...",
     "....x.......xx..",
     "..x...x...x...x.",
     "xx.xxx.xxx.xxx.x",
     1,
     0.0f,
     405,
     true,
     0.14f},
    {"BGM.Stage_06",
     150,
     42,
     true,
     {0, 3, 4, 4, 5, 3, 6, 4},
     Waveform::Square,
     Waveform::Saw,
     "x.x.x.x.x.x.x.x.",
     "....x.......x...",
     "xxxxxxxxxxxxxxxo",
     "xoxoxoxoxoxoxoxo",
     3,
     0.0f,
     406,
     false,
     0.13f},
    {"BGM.Stage_07",
     134,
     45,
     false,
     {0, 5, 1, 4, 0, 5, 3, 4},
     Waveform::Pulse,
     Waveform::Saw,
     "x...x...x...x.x.",
     "....x.......x...",
     "x.x.x.xox.x.x.xo",
     "x..xo..xf..xo..x",
     2,
     0.18f,
     407,
     true,
     0.15f},
}};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Splits a degree into octave and scale step, rounding the octave down so that the step stays
// within 0 to 6. Degree 9 in a major key with root 53 gives octave 1 and step 2, so 53 + 12 + 4 =
// 69. Degree -1 gives octave -1 and step 6, where plain division would leave index -1.
int ScaleNote(const Style& s, int degree) {
    const int* scale = s.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int d = degree - octave * 7;
    return s.root + 12 * octave + scale[d];
}

std::shared_ptr<Engine::AudioClip> Compose(const Style& s) {
    constexpr int kBars = 8, kSteps = 16;
    // At 96 bpm a step lasts 0.15625 s, a bar 2.5 s and the whole loop 20 s.
    const float step = 60.0f / s.bpm / 4.0f;  // a sixteenth (s)
    const float bar = step * kSteps;
    SoundSynth synth(GeneratedMusic::kFrequency, bar * kBars, true, s.seed);
    std::mt19937 random(s.seed);
    const auto chance = [&](float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; };
    const auto at = [&](int b, int i) {
        // Only odd steps are delayed: at 104 bpm with swing 0.28, step 1 falls at 0.185 s rather
        // than 0.144 s.
        return bar * static_cast<float>(b) + step * (static_cast<float>(i) + (i % 2 == 1 ? s.swing : 0.0f));
    };

    // The melody of two bars, made once per section so sections repeat: A A' B A.
    struct Phrase {
        std::vector<std::pair<int, int>> notes;  // (step within two bars, scale degree offset)
    };
    // A random walk over scale degrees on every second step, 0 to 30. Steps 0, 8, 16 and 24 sound
    // with probability 0.85 and the others with 0.45, so a phrase can turn out empty. A note moves
    // at most two degrees from the one before and stays within 0 to 9.
    const auto makePhrase = [&]() {
        Phrase p;
        int degree = 2 + static_cast<int>(random() % 3);
        for (int i = 0; i < kSteps * 2; i += 2) {
            const bool strong = i % 8 == 0;
            if (!chance(strong ? 0.85f : 0.45f)) continue;
            degree += static_cast<int>(random() % 5) - 2;
            degree = std::clamp(degree, 0, 9);
            p.notes.push_back({i, degree});
        }
        return p;
    };
    const Phrase a = makePhrase(), b = makePhrase();
    Phrase a2 = a;
    if (!a2.notes.empty()) a2.notes.back().second += 2;  // the answer ends higher

    for (int barIndex = 0; barIndex < kBars; ++barIndex) {
        const int chord = s.chords[static_cast<std::size_t>(barIndex)];
        // Stacking every second scale degree gives a triad that fits the key: in F major (root 53)
        // chord 5 yields 62, 65 and 69, which is D minor.
        const int chordNotes[3] = {ScaleNote(s, chord), ScaleNote(s, chord + 2), ScaleNote(s, chord + 4)};
        // Pad.
        if (s.pad) {
            for (int n : chordNotes) {
                synth.Tone({at(barIndex, 0),
                            bar * 0.95f,
                            SoundSynth::MidiToHz(static_cast<float>(n + 12)),
                            0,
                            Waveform::Saw,
                            {0.25f, 0.3f, 0.7f, 0.3f},
                            0.035f,
                            1400,
                            4.5f,
                            0.06f,
                            0});
            }
        }
        for (int i = 0; i < kSteps; ++i) {
            const float t = at(barIndex, i);
            if (s.kick[i] == 'x') synth.Kick(t, 0.55f);
            if (s.snare[i] == 'x') synth.Snare(t, 0.3f);
            if (s.hat[i] == 'x' || s.hat[i] == 'o') synth.HiHat(t, i % 4 == 0 ? 0.1f : 0.07f, s.hat[i] == 'o');
            const char bassHit = s.bassline[i];
            if (bassHit != '.') {
                // The bass lies an octave under the chord. With chord notes 62, 65 and 69, x plays
                // 50, o plays 62 and f plays 57.
                int n = chordNotes[0] - 12;
                if (bassHit == 'o') n += 12;
                if (bassHit == 'f') n = ScaleNote(s, chord + 4) - 12;
                synth.Tone({t,
                            step * 0.8f,
                            SoundSynth::MidiToHz(static_cast<float>(n)),
                            0,
                            s.bass,
                            {0.004f, 0.08f, 0.6f, 0.05f},
                            0.2f,
                            650,
                            0,
                            0,
                            0});
            }
            if (s.arp != 0) {
                static constexpr int kUpDown[4] = {0, 1, 2, 1};
                static constexpr int kBroken[4] = {0, 2, 1, 2};
                // k picks one of the three chord notes. Pattern 1 runs 0, 1, 2 and starts over
                // with each bar, since 16 is no multiple of 3; values other than 0, 1 and 2 take
                // the broken pattern.
                const int k = s.arp == 1 ? i % 3 : (s.arp == 2 ? kUpDown[i % 4] : kBroken[i % 4]);
                synth.Tone({t,
                            step * 0.5f,
                            SoundSynth::MidiToHz(static_cast<float>(chordNotes[k] + 24)),
                            0,
                            Waveform::Triangle,
                            {0.002f, 0.06f, 0.25f, 0.08f},
                            0.055f,
                            3500,
                            0,
                            0,
                            0});
            }
        }
        // Lead: the section's phrase over this pair of bars.
        const int section = barIndex / 2;
        const Phrase& phrase = section == 0 ? a : (section == 1 ? a2 : (section == 2 ? b : a));
        const int half = barIndex % 2;
        for (const auto& [stepIndex, degree] : phrase.notes) {
            // A phrase spans 32 steps but this loop handles one bar, so even bars play steps 0 to
            // 15 and odd bars 16 to 31; step 20 sounds at step 4 of the odd bar.
            if (stepIndex / kSteps != half) continue;
            // Phrase degrees are relative to the chord, so a repeated phrase moves with the
            // harmony and stays in key.
            const int n = ScaleNote(s, chord + degree) + 12;
            synth.Tone({at(barIndex, stepIndex % kSteps),
                        step * 1.7f,
                        SoundSynth::MidiToHz(static_cast<float>(n)),
                        0,
                        s.lead,
                        {0.006f, 0.12f, 0.55f, 0.12f},
                        s.leadGain,
                        s.lead == Waveform::Sine ? 0.0f : 3800.0f,
                        5.5f,
                        0.12f,
                        0});
        }
    }
    // Three sixteenths tie the echo to the tempo, 0.469 s at 96 bpm. The level is set last, over
    // the finished mix with its echo.
    synth.Echo(step * 3.0f, 0.3f, 0.35f);
    synth.Normalize(0.72f);
    return synth.Clip(std::string(s.name));
}

}  // namespace

std::shared_ptr<Engine::AudioClip> GeneratedMusic::Make(std::string_view name) {
    // A track depends on its style alone and clips are immutable, so each is composed once per
    // process: composing costs far more than a scene load may take.
    static std::mutex mutex;
    static std::map<std::string_view, std::shared_ptr<Engine::AudioClip>> made;
    for (const Style& s : kStyles) {
        if (s.name != name) continue;
        const std::lock_guard lock(mutex);
        // Keyed by the table's name, whose literal lives as long as the process; the caller's view
        // may not. The lock is held while composing, so two first requests cannot compose a track
        // twice, and requests for other tracks wait meanwhile.
        auto& clip = made[s.name];
        if (!clip) clip = Compose(s);
        return clip;
    }
    return nullptr;
}

float GeneratedMusic::Tempo(std::string_view name) {
    for (const Style& s : kStyles) {
        if (s.name == name) return s.bpm;
    }
    return 0.0f;
}

}  // namespace Zorvik::Content
