/*
 * Computes the car's sounds sample by sample as mono clips, without loading audio files. Each clip
 * is made on the first call and the same one is returned afterwards. The crash template wraps the
 * crash clip in an object of its own.
 */
#include "content/car/CarSounds.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Zorvik::Content {

namespace {

constexpr float kTwoPi = 6.28318531f;

// A silent buffer of the given length, truncated to whole samples: 0.5 s gives 11025.
std::vector<float> Samples(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * CarSounds::kSampleRate), 0.0f);
}

}  // namespace

std::shared_ptr<Engine::AudioClip> CarSounds::EngineLoop() {
    static const auto clip = [] {
        std::vector<float> s = Samples(1.0f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Whole cycles of every partial in one second, so the loop joins without a click.
            const float note = 0.5f * std::sin(kTwoPi * 110.0f * t) + 0.25f * std::sin(kTwoPi * 220.0f * t) +
                               0.15f * std::sin(kTwoPi * 55.0f * t) + 0.1f * std::sin(kTwoPi * 330.0f * t);
            // Swings the loudness between 0.4 and 1.0, 27 times a second. The weights of the
            // partials add up to 1, so the result stays within ±0.5.
            const float rumble = 0.7f + 0.3f * std::sin(kTwoPi * 27.0f * t);
            s[i] = 0.5f * note * rumble;
        }
        return Engine::AudioClip::Create("Engine", 1, kSampleRate, std::move(s));
    }();
    return clip;
}

std::shared_ptr<Engine::AudioClip> CarSounds::TyreScreech() {
    static const auto clip = [] {
        std::vector<float> s = Samples(0.5f);
        // The fixed seed gives the same noise each time the clip is generated.
        std::minstd_rand random(7);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float filtered = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // A simple low-pass: the value moves 30% of the way to each new random sample, which
            // takes the hiss off the noise.
            filtered += 0.3f * (noise(random) - filtered);
            // The pitch wavers by 28 Hz around 1200 Hz. Half a second holds 600 cycles of the tone
            // and 7 of the waver, so the squeal meets its own start when looped.
            const float squeal = std::sin(kTwoPi * 1200.0f * t + 2.0f * std::sin(kTwoPi * 14.0f * t));
            s[i] = 0.35f * squeal + 0.25f * filtered;
        }
        return Engine::AudioClip::Create("TyreScreech", 1, kSampleRate, std::move(s));
    }();
    return clip;
}

std::shared_ptr<Engine::AudioClip> CarSounds::GearChange() {
    static const auto clip = [] {
        std::vector<float> s = Samples(0.12f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // The sine starts at zero and the decay leaves about 5% after 0.05 s, so the click
            // neither pops at the start nor is cut off audibly.
            s[i] = 0.6f * std::exp(-t * 60.0f) * std::sin(kTwoPi * 420.0f * t);
        }
        return Engine::AudioClip::Create("GearChange", 1, kSampleRate, std::move(s));
    }();
    return clip;
}

std::shared_ptr<Engine::AudioClip> CarSounds::Crash() {
    static const auto clip = [] {
        std::vector<float> s = Samples(0.7f);
        std::minstd_rand random(11);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float low = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            low += 0.08f * (noise(random) - low);
            const float thud = std::sin(kTwoPi * 70.0f * t) * std::exp(-t * 9.0f);
            // Three layers fade at different speeds: after 0.2 s the thud is at 17%, the low noise
            // at 37% and the hiss at 6%. The low noise is boosted by 2.5 because its heavy
            // smoothing leaves it quiet.
            s[i] =
                (0.8f * thud + 2.5f * low * std::exp(-t * 5.0f) + 0.2f * noise(random) * std::exp(-t * 14.0f)) * 0.6f;
        }
        return Engine::AudioClip::Create("Crash", 1, kSampleRate, std::move(s));
    }();
    return clip;
}

Engine::ObjectTemplate CarSounds::CrashTemplate() {
    return {std::string(CrashName), [](Engine::GameObject& root) {
                auto& source = root.AddComponent<Engine::AudioSource>();
                // Crash() is called when an object is built, so registering the template does not
                // generate the clip.
                source.SetClip(Crash());
            }};
}

}  // namespace Zorvik::Content
