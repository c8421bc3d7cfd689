#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

constexpr int kRate = 22050;

// A clip holding one value throughout (easy to recognise in the mix).
std::shared_ptr<AudioClip> Constant(float value, float seconds, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    return AudioClip::Create("constant", channels, kRate,
                             std::vector<float>(frames * static_cast<std::size_t>(channels), value));
}

// A ramp 0..1 over the clip (the position can be read from the sample).
std::shared_ptr<AudioClip> Ramp(float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::Create("ramp", 1, kRate, std::move(s));
}

std::vector<float> Pull(AudioMixer& mixer, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * mixer.OutputFrequency()) * 2);
    mixer.Mix(out.data(), out.size() / 2);
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip) {
        AudioSource& s = GameObject::Create("source").AddComponent<AudioSource>();
        s.SetClip(std::move(clip));
        return s;
    }

    Testing::TestRuntime runtime;
    AudioSystem& audio = runtime->Module<AudioSystem>();
};

TEST_F(AudioTest, HeadlessRunPlaysOnTheNullDevice) {
    EXPECT_TRUE(audio.Device().IsNull());
    EXPECT_TRUE(runtime.Logs().Contains("null device", LogLevel::Info));
}

// The null device consumes real frame time: the source advances and ends without a sound card.
TEST_F(AudioTest, NullDeviceConsumesTimeWithoutSound) {
    AudioSource& s = NewSource(Constant(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(s.Length(), 1.0f);
    s.Play();
    runtime.Frames(25, 0.02f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.5f, 1e-3f);
    runtime->Time().timeScale = 0.0f;  // a paused game does not pause the sound
    runtime.Frames(20, 0.02f);
    EXPECT_NEAR(s.Time(), 0.9f, 1e-3f);
    runtime.Frames(10, 0.02f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0.0f);
}

// A deferred clip plays by its length on the null device without being made; read, it is made
// once, fitted to its length and kept in -1..1 like any clip.
TEST_F(AudioTest, DeferredClipsPlayByTheirLengthAndAreMadeOnceWhenRead) {
    struct Case {
        const char* what;
        std::vector<float> made;
        std::vector<float> expectedStart;  // the first samples read
        std::size_t frames;
        int channels;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"short, padded with silence", {0.25f, -0.5f}, {0.25f, -0.5f, 0.0f, 0.0f}, 11025, 1},
        {"long, cut", std::vector<float>(30000, 0.125f), {0.125f, 0.125f}, 11025, 1},
        {"out of range and not a number", {2.0f, -3.0f, nan, 0.5f}, {1.0f, -1.0f, 0.0f, 0.5f}, 11025, 1},
        {"stereo", {0.5f, -0.5f}, {0.5f, -0.5f, 0.0f, 0.0f}, 11025, 2},
    };
    for (const Case& c : cases) {
        int made = 0;
        const auto clip = AudioClip::Deferred("later", c.channels, kRate, c.frames, [&made, &c] {
            ++made;
            return c.made;
        });
        EXPECT_EQ(clip->SampleCount(), c.frames) << c.what;
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f) << c.what;
        AudioSource& s = NewSource(clip);
        s.Play();
        runtime.Frames(20, 0.02f);
        EXPECT_NEAR(s.Time(), 0.4f, 1e-3f) << c.what;
        runtime.Frames(10, 0.02f);
        EXPECT_FALSE(s.IsPlaying()) << c.what;
        EXPECT_EQ(made, 0) << c.what;

        const std::vector<float>& samples = clip->Samples();
        ASSERT_EQ(samples.size(), c.frames * static_cast<std::size_t>(c.channels)) << c.what;
        for (std::size_t i = 0; i < c.expectedStart.size(); ++i)
            EXPECT_EQ(samples[i], c.expectedStart[i]) << c.what << " " << i;
        EXPECT_EQ(&clip->Samples(), &samples) << c.what;
        EXPECT_EQ(made, 1) << c.what;
    }
    // A mixer reads it as it would any clip.
    const auto clip = AudioClip::Deferred("ramp later", 1, kRate, 4, [] {
        return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f};
    });
    AudioMixer mixer(kRate);
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = clip;
    voice->playing = true;
    mixer.Add(voice);
    std::vector<float> out(8);
    mixer.Mix(out.data(), 4);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f}));
    EXPECT_THROW(AudioClip::Deferred("no maker", 1, kRate, 4, nullptr), std::invalid_argument);
}

TEST_F(AudioTest, PitchTwoPlaysTheClipInHalfTheTime) {
    struct Case {
        float pitch;
        float endsAfter;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        AudioSource& s = NewSource(Constant(0.5f, 1.0f));
        s.SetPitch(c.pitch);
        s.Play();
        runtime.Frames(static_cast<int>(std::lround(c.endsAfter / 0.02f)) - 2, 0.02f);
        EXPECT_TRUE(s.IsPlaying()) << c.pitch;
        runtime.Frames(4, 0.02f);
        EXPECT_FALSE(s.IsPlaying()) << c.pitch;
        runtime->Destroy(s.gameObject());
        runtime.Step(0.0f);
    }
}

TEST_F(AudioTest, PitchResamplesTheClip) {
    AudioMixer mixer(kRate);  // same rate as the clip: pitch 1 copies samples
    auto clip = Ramp(1.0f);
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = clip;
    voice->playing = true;
    voice->pitch = 2.0f;
    mixer.Add(voice);
    const auto out = Pull(mixer, 0.25f);
    // At pitch 2, a quarter second of output has read half the clip.
    EXPECT_NEAR(out[out.size() - 2], 0.5f, 1e-3f);
    EXPECT_NEAR(voice->position, kRate * 0.5, 1.0);
    // Between samples the mixer interpolates.
    voice->pitch = 0.5f;
    voice->position = 100.0;
    const auto slow = Pull(mixer, 2.0f / kRate);
    EXPECT_NEAR(slow[2], clip->Samples()[100] + (clip->Samples()[101] - clip->Samples()[100]) * 0.5f, 1e-6f);
}

TEST_F(AudioTest, VolumeIsClampedAndScalesTheMix) {
    AudioSource& s = NewSource(Constant(0.8f, 1.0f));
    struct Case {
        float set;
        float expected;
    };
    for (const Case c : {Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}, Case{NAN, 0.0f}, Case{1.0f, 1.0f}}) {
        s.SetVolume(c.set);
        EXPECT_EQ(s.Volume(), c.expected) << c.set;
    }
    s.SetVolume(0.5f);
    s.Play();
    const auto out = Pull(audio.Mixer(), 0.01f);
    EXPECT_NEAR(out[10], 0.4f, 1e-6f);  // left and right alike for a mono clip
    EXPECT_NEAR(out[11], 0.4f, 1e-6f);
    audio.SetMasterVolume(0.5f);
    EXPECT_NEAR(Pull(audio.Mixer(), 0.01f)[10], 0.2f, 1e-6f);
    s.SetMute(true);
    EXPECT_EQ(Pull(audio.Mixer(), 0.01f)[10], 0.0f);
    EXPECT_TRUE(s.IsPlaying());  // muted sources keep going
}

TEST_F(AudioTest, SourcesAddUpAndTheMixIsLimited) {
    AudioSource& a = NewSource(Constant(0.3f, 1.0f));
    AudioSource& b = NewSource(Constant(0.2f, 1.0f, 2));
    a.Play();
    b.Play();
    EXPECT_NEAR(Pull(audio.Mixer(), 0.01f)[20], 0.5f, 1e-6f);
    AudioSource& c = NewSource(Constant(0.9f, 1.0f));
    c.Play();
    EXPECT_EQ(Pull(audio.Mixer(), 0.01f)[20], 1.0f);  // clipped, not wrapped
}

TEST_F(AudioTest, PauseAndResumeContinueWhereTheyStopped) {
    AudioSource& s = NewSource(Constant(0.5f, 1.0f));
    s.Play();
    runtime.Frames(15, 0.02f);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    runtime.Frames(50, 0.02f);
    EXPECT_NEAR(s.Time(), 0.3f, 1e-3f);
    s.UnPause();
    runtime.Frames(10, 0.02f);
    EXPECT_NEAR(s.Time(), 0.5f, 1e-3f);

    // Play on a paused source goes on from the pause point; on a playing one it restarts.
    s.Pause();
    s.Play();
    EXPECT_NEAR(s.Time(), 0.5f, 1e-3f);
    s.Play();
    EXPECT_EQ(s.Time(), 0.0f);
    runtime.Frames(10, 0.02f);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(s.IsPaused());
    EXPECT_EQ(s.Time(), 0.0f);
    s.UnPause();  // nothing to resume after a stop
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, LoopingWrapsAndNeverEnds) {
    AudioSource& s = NewSource(Constant(0.5f, 0.5f));
    s.SetLoop(true);
    s.Play();
    runtime.Frames(60, 0.02f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.2f, 2e-3f);
}

// Advancing without making the sound lands where mixing the same frames does: the same end of a
// clip, the same loop wrap, at every pitch, whatever the stretch of frames at a time.
TEST(AudioMixerTest, AdvanceMovesVoicesAsMixingDoes) {
    struct Case {
        float pitch;
        bool loop;
        float clipSeconds;
        std::size_t chunk;
        int chunks;
    };
    const Case cases[] = {
        {1.0f, false, 0.1f, 512, 6},   // ends part way through a stretch
        {1.0f, false, 0.1f, 2202, 1},  // reaches the very end, still playing until the next frame
        {1.0f, false, 0.1f, 2202, 2},  // and ends at that next frame
        {2.5f, false, 0.3f, 800, 5},  {0.7f, true, 0.05f, 4096, 3},  // wraps several times within one stretch
        {3.0f, true, 0.001f, 700, 4},                                // a clip of a few samples
        {1.3f, true, 0.2f, 1, 900},                                  // one frame at a time
        {0.0f, false, 0.1f, 1000, 2},                                // pitch 0 holds the place
    };
    for (const Case& c : cases) {
        const auto clip = Constant(0.5f, c.clipSeconds);
        AudioMixer mixed(kRate);  // pitch 1 steps one sample a frame
        AudioMixer advanced(kRate);
        auto heard = std::make_shared<AudioVoice>();
        heard->clip = clip;
        heard->pitch = c.pitch;
        heard->loop = c.loop;
        heard->playing = true;
        heard->position = 3.0;
        auto silent = std::make_shared<AudioVoice>(*heard);
        mixed.Add(heard);
        advanced.Add(silent);
        std::vector<float> out(c.chunk * 2);
        for (int i = 0; i < c.chunks; ++i) {
            mixed.Mix(out.data(), c.chunk);
            advanced.Advance(c.chunk);
            ASSERT_EQ(silent->playing, heard->playing) << c.pitch << " chunk " << i;
            ASSERT_NEAR(silent->position, heard->position, 1e-6 * clip->SampleCount()) << c.pitch << " chunk " << i;
        }
    }
}

TEST_F(AudioTest, SetTimeAndClipChangesAndDisabling) {
    AudioSource& s = NewSource(Constant(0.5f, 2.0f));
    s.SetTime(1.5f);
    EXPECT_NEAR(s.Time(), 1.5f, 1e-4f);
    s.SetTime(9.0f);
    EXPECT_NEAR(s.Time(), 2.0f, 1e-4f);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    s.SetClip(Constant(0.1f, 1.0f));  // a new clip stops the old one
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    s.gameObject().SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(s.IsPlaying());
    AudioSource& empty = GameObject::Create("no clip").AddComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Length(), 0.0f);
    empty.SetPitch(7.0f);
    EXPECT_EQ(empty.Pitch(), 3.0f);
    empty.SetPitch(-1.0f);
    EXPECT_EQ(empty.Pitch(), 0.0f);
}

void WriteWav16(const std::filesystem::path& path, int channels, int rate, const std::vector<std::int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    put32(36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    f.write("data", 4);
    put32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST_F(AudioTest, WavFilesLoadAsClips) {
    const auto folder = runtime.DataFolder() / "Sound";
    std::filesystem::create_directories(folder);
    std::vector<std::int16_t> stereo;
    for (int i = 0; i < 11025; ++i) {
        stereo.push_back(16384);
        stereo.push_back(-16384);
    }
    WriteWav16(folder / "beep.wav", 2, 11025, stereo);
    auto clip = AudioClip::LoadWav(folder / "beep.wav");
    ASSERT_TRUE(clip.Ok()) << clip.ErrorMessage();
    EXPECT_EQ(clip.Value()->Name(), "beep");
    EXPECT_EQ(clip.Value()->Channels(), 2);
    EXPECT_EQ(clip.Value()->Frequency(), 11025);
    EXPECT_FLOAT_EQ(clip.Value()->Length(), 1.0f);
    EXPECT_NEAR(clip.Value()->Samples()[0], 0.5f, 1e-3f);
    EXPECT_NEAR(clip.Value()->Samples()[1], -0.5f, 1e-3f);

    std::ofstream(folder / "broken.wav") << "not a wave";
    EXPECT_FALSE(AudioClip::LoadWav(folder / "broken.wav").Ok());
    EXPECT_FALSE(AudioClip::LoadWav(folder / "missing.wav").Ok());

    // Through the resources of a runtime whose assets folder holds the file.
    RuntimeOptions options;
    options.assetsDirectory = runtime.DataFolder();
    options.dataDirectory = runtime.DataFolder() / "data";
    Runtime game(options);
    game.Module<AudioSystem>();  // registers the WAV loader
    auto viaResources = game.Resources().Load<AudioClip>("Sound", "beep");
    ASSERT_NE(viaResources, nullptr);
    EXPECT_EQ(viaResources->SampleCount(), 11025u);
    EXPECT_EQ(game.Resources().Load<AudioClip>("Sound", "broken"), nullptr);  // logged, no crash
}

TEST(AudioDeviceTest, FallsBackToTheNullDeviceWhenNoDriverOpens) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        Testing::TestRuntime runtime;
        AudioSystem& audio = runtime->Module<AudioSystem>();
        EXPECT_FALSE(audio.OpenDevice());
        EXPECT_TRUE(audio.Device().IsNull());
        EXPECT_TRUE(runtime.Logs().Contains("null device", LogLevel::Warning));
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent driver: a real device thread
    {
        Testing::TestRuntime runtime;
        AudioSystem& audio = runtime->Module<AudioSystem>();
        ASSERT_TRUE(audio.OpenDevice());
        EXPECT_FALSE(audio.Device().IsNull());
        EXPECT_EQ(audio.Device().Name(), "SDL dummy");
        AudioSource& s = GameObject::Create("s").AddComponent<AudioSource>();
        s.SetClip(AudioClip::Create("c", 1, 22050, std::vector<float>(22050, 0.1f)));
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        // A deferred clip is made by Play on the game thread, not by the device's mixing thread.
        std::thread::id madeOn;
        AudioSource& later = GameObject::Create("later").AddComponent<AudioSource>();
        later.SetClip(AudioClip::Deferred("later", 1, 22050, 22050, [&madeOn] {
            madeOn = std::this_thread::get_id();
            return std::vector<float>(22050, 0.1f);
        }));
        later.Play();
        EXPECT_EQ(madeOn, std::this_thread::get_id());
        audio.UseNullDevice();
        EXPECT_TRUE(audio.Device().IsNull());
    }
    if (old) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace Engine
