/*
 * Makes each generated effect and music loop and judges it by its samples: loudness, headroom,
 * length, and whether a loop's end meets its start without a jump. Three small helpers measure the
 * peak, the mean loudness of a stretch and the steps between samples. The later tests go through
 * the resource registry and check that a clip is found under its name and that the same one comes
 * back on each load, even from another runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/procedural/GeneratedAssets.h"
#include "content/procedural/GeneratedMusic.h"
#include "content/procedural/GeneratedSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/TestRuntime.h"

namespace Zorvik::Content {
namespace {

// The largest distance from zero, whatever the sign. A clip without samples gives 0 and so fails
// the audibility check.
float Peak(const Engine::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Root mean square over count samples starting at from: 0.3 and -0.4 give the root of 0.25 / 2,
// about 0.35. Reading stops at the clip's end but the sum is still divided by count, so a stretch
// that runs past the end comes out quieter. A count of zero gives 0 and no division by zero.
float Rms(const Engine::AudioClip& clip, std::size_t from, std::size_t count) {
    double sum = 0.0;
    const auto& s = clip.Samples();
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, count))));
}

// The largest jump between neighbouring samples inside the clip, and across its loop point.
std::pair<float, float> Jumps(const Engine::AudioClip& clip) {
    // A loop plays its first sample straight after its last, so the seam is the step between those
    // two. Samples 0, 0.2 and 0.1 give 0.2 inside and 0.1 at the seam. The clip must have at least
    // one sample.
    const auto& s = clip.Samples();
    float inside = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::fabs(s[i] - s[i - 1]));
    return {inside, std::fabs(s.front() - s.back())};
}

TEST(GeneratedSoundsTest, EveryEffectIsAudibleAndTidy) {
    for (std::string_view name : GeneratedSounds::kNames) {
        auto clip = GeneratedSounds::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05f) << name;
        EXPECT_LE(clip->Length(), 1.5f) << name;
        EXPECT_GT(Peak(*clip), 0.5f) << name;  // not near silence
        EXPECT_LE(Peak(*clip), 0.9f) << name;  // headroom for the mix
    }
    EXPECT_EQ(GeneratedSounds::Make("SFX.NoSuchSound"), nullptr);
}

TEST(GeneratedSoundsTest, CarLoopsJoinWithoutAClick) {
    for (std::string_view name : {"SFX.Engine", "SFX.TyreScreech"}) {
        auto clip = GeneratedSounds::Make(name);
        const auto [inside, seam] = Jumps(*clip);
        // The seam may be 5 percent plus 0.001 larger than the largest step inside: 0.1 inside
        // allows 0.106.
        EXPECT_LE(seam, inside * 1.05f + 1e-3f) << name;  // the seam is no worse than the sound itself
    }
    // One-shots start and end at rest.
    for (std::string_view name : {"SFX.GenericButton", "SFX.Crash", "SFX.Countdown_Start"}) {
        auto clip = GeneratedSounds::Make(name);
        // A one-shot that began or ended away from zero would click, as the output would jump from
        // or to silence.
        EXPECT_LT(std::fabs(clip->Samples().front()), 1e-3f) << name;
        EXPECT_LT(std::fabs(clip->Samples().back()), 1e-3f) << name;
    }
}

TEST(GeneratedMusicTest, TenDistinctLoops) {
    std::set<int> fingerprints;
    for (std::string_view name : GeneratedMusic::kNames) {
        auto clip = GeneratedMusic::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        // Eight bars of four beats.
        EXPECT_NEAR(clip->Length(), 8 * 4 * 60.0f / GeneratedMusic::Tempo(name), 0.01f) << name;
        EXPECT_GT(clip->Length(), 10.0f) << name;
        EXPECT_LE(Peak(*clip), 0.8f) << name;
        // Sound all the way through: every bar carries music.
        const std::size_t barSamples = clip->SampleCount() / 8;
        for (int bar = 0; bar < 8; ++bar)
            EXPECT_GT(Rms(*clip, barSamples * bar, barSamples), 0.03f) << name << " bar " << bar;
        const auto [inside, seam] = Jumps(*clip);
        EXPECT_LE(seam, inside + 1e-3f) << name;
        // Loudness and length are packed into one number: an RMS of 0.1234 and 16 seconds give
        // about 1234160. A length under 100 seconds stays within the last three digits and cannot
        // spill into the loudness. The set drops repeats, so its size matches the number of names
        // only if no two loops share a fingerprint.
        fingerprints.insert(static_cast<int>(Rms(*clip, 0, clip->SampleCount()) * 1e4f) * 1000 +
                            static_cast<int>(clip->Length() * 10.0f));
    }
    EXPECT_EQ(fingerprints.size(), GeneratedMusic::kNames.size());
    EXPECT_EQ(GeneratedMusic::Make("BGM.Stage_08"), nullptr);
}

TEST(GeneratedSoundsTest, RegisteredUnderTheirNames) {
    Engine::Testing::TestRuntime runtime;
    GeneratedAssets::Register(runtime->Resources());
    for (std::string_view name : GeneratedSounds::kNames) {
        EXPECT_TRUE(runtime->Resources().Contains<Engine::AudioClip>("Sound/" + std::string(name))) << name;
    }
    for (std::string_view name : GeneratedMusic::kNames) {
        EXPECT_TRUE(runtime->Resources().Contains<Engine::AudioClip>("Sound/" + std::string(name))) << name;
    }
    auto click = runtime->Resources().Load<Engine::AudioClip>("Sound", "SFX.GenericButton");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(runtime->Resources().Load<Engine::AudioClip>("Sound", "SFX.GenericButton"), click);  // made once
}

// Generating is far slower than loading a scene, so each clip is made once per process and every
// later runtime (a scene load, a restart) gets the same one.
TEST(GeneratedSoundsTest, MadeOncePerProcessWhateverTheRuntime) {
    // The runtime lives only as long as the call, so two calls with the same name load through two
    // separate registries, and the clip has to outlast the one it came from.
    auto loadIn = [](std::string_view name) {
        Engine::Testing::TestRuntime runtime;
        GeneratedAssets::Register(runtime->Resources());
        return runtime->Resources().Load<Engine::AudioClip>("Sound", std::string(name));
    };
    std::vector<std::string_view> names(GeneratedSounds::kNames.begin(), GeneratedSounds::kNames.end());
    names.insert(names.end(), GeneratedMusic::kNames.begin(), GeneratedMusic::kNames.end());
    for (std::string_view name : names) {
        const auto first = loadIn(name);
        ASSERT_NE(first, nullptr) << name;
        // Compares the clips themselves, not their samples: a second clip with equal sound would
        // fail. The first is still held here while the second runtime loads.
        EXPECT_EQ(loadIn(name), first) << name;
        EXPECT_EQ(first->Name(), name);
    }
    EXPECT_EQ(GeneratedMusic::Make("BGM.Nowhere"), nullptr);
    EXPECT_EQ(GeneratedSounds::Make("SFX.Nowhere"), nullptr);
    // Guards against a store that hands out one clip for every name.
    EXPECT_NE(GeneratedMusic::Make("BGM.Login"), GeneratedMusic::Make("BGM.MainMenu"));
}

}  // namespace
}  // namespace Zorvik::Content
