/*
 * Checks three things in turn: that scenes register and a stage choice reaches the preferences,
 * that the loaded driving scene is wired and ordered as its managers need, and that the
 * synthesised sounds match their formulas. Tests that need an engine build a TestRuntime, register
 * content into it, and then read the result through the managers' Instance() calls, so
 * registration has to precede loads and lookups. The scene tests share a fixture that stores the
 * choice of STG101 before it loads Game. The waveform tests need no runtime: they recompute each
 * sample independently and bound the largest difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/GameAudio.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/GameScenes.h"
#include "driving/audio/AudioManager.h"
#include "driving/camera/CameraController.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/input/InputManager.h"
#include "driving/input/KeyboardController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace {

using Zorvik::Content::GameScenes;

TEST(GameScenes, TheThreeScenesAreRegistered) {
    Engine::Testing::TestRuntime rt;
    GameScenes::Register(rt.Get());
    for (const char* name : {"StartScene", "MainMenu", "Game"}) EXPECT_TRUE(rt->Scenes().IsRegistered(name)) << name;
    EXPECT_TRUE(rt->Scenes().LoadScene("StartScene"));
    EXPECT_TRUE(rt->Scenes().LoadScene("MainMenu"));
}

TEST(GameScenes, ChoosingAStageStoresTheQuickModeKeys) {
    Engine::Testing::TestRuntime rt;
    // Starting from mode 1 makes the later 0 meaningful: ChooseStage must have written it, and the
    // -1 default tells a missing key from a stored 0.
    ASSERT_TRUE(rt->Prefs().SetInt("GameModeNow", 1).Ok());
    EXPECT_TRUE(GameScenes::ChooseStage(rt.Get(), "STG302"));
    EXPECT_EQ(rt->Prefs().GetInt("GameModeNow", -1), 0);
    EXPECT_EQ(rt->Prefs().GetInt("LevelNow"), 302);
    // A refused choice must leave the preferences alone, so LevelNow still holds 302 from the
    // accepted STG302 after both failures.
    EXPECT_FALSE(GameScenes::ChooseStage(rt.Get(), "STG999"));
    EXPECT_FALSE(GameScenes::ChooseStage(rt.Get(), "NONE"));
    EXPECT_EQ(rt->Prefs().GetInt("LevelNow"), 302);
}

class GameSceneLoaded : public ::testing::Test {
protected:
    // The order matters: old local data is cleared, the scenes are registered, the stage is
    // stored, and only then is Game loaded. The member rt exists before this body runs. EXPECT is
    // used because gtest's ASSERT macros return from the function, which a constructor does not
    // allow.
    GameSceneLoaded() {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        GameScenes::Register(rt.Get());
        EXPECT_TRUE(GameScenes::ChooseStage(rt.Get(), "STG101"));
        EXPECT_TRUE(rt->Scenes().LoadScene("Game"));
    }
    // Null gives 0, the same answer as a behaviour whose order is 0, so presence has to be checked
    // separately.
    int OrderOf(const Engine::Behaviour* b) const { return b ? b->ExecutionOrder() : 0; }

    Engine::Testing::TestRuntime rt;
};

TEST_F(GameSceneLoaded, TheRestartHubComesFirstAndTheStartsRunInTheRequiredOrder) {
    const auto& roots = rt->Scenes().ActiveScene().Roots();
    ASSERT_FALSE(roots.empty());
    EXPECT_NE(roots.front()->GetComponent<Zorvik::Core::ResetManager>(), nullptr);
    auto* run = Zorvik::Core::GameManager::Instance();
    auto* start = Zorvik::Core::StartManager::Instance();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(run->trackSpawner.Get(), nullptr);
    // The three strict comparisons form one chain: reset, run, start, track spawner. Equal orders
    // fail too, since a tie would not fix which start runs first.
    EXPECT_LT(OrderOf(Zorvik::Core::ResetManager::Instance()), OrderOf(run));
    EXPECT_LT(OrderOf(run), OrderOf(start));
    EXPECT_LT(OrderOf(start), OrderOf(run->trackSpawner.Get()));
    // Everything the run controller is wired to is there.
    EXPECT_NE(run->carCameraObj.Get(), nullptr);
    EXPECT_NE(run->controllerCanvasObj.Get(), nullptr);
    EXPECT_TRUE(run->carSpawner);
    EXPECT_TRUE(run->music);
}

TEST_F(GameSceneLoaded, TheCarStandsOnTheStartPoseAndTheKeyboardSchemeDrivesIt) {
    // The car and the input controller are looked up after three frames, not straight after the
    // load, so the start callbacks have had time to run.
    rt.Frames(3);
    auto* run = Zorvik::Core::GameManager::Instance();
    ASSERT_NE(run->Car(), nullptr);
    auto* input = Zorvik::Input::InputManager::Instance();
    ASSERT_NE(input, nullptr);
    EXPECT_NE(dynamic_cast<Zorvik::Input::KeyboardController*>(input->Controller()), nullptr);
    // Comparing transform addresses proves that the controller hangs under the very canvas the run
    // controller is wired to, not under a second one like it.
    EXPECT_EQ(input->ControllerObject()->transform().Parent(), &run->controllerCanvasObj->transform());
    EXPECT_EQ(run->trackSpawner->GetTrackNow(), Zorvik::Stage::StageId::STG101);
}

TEST_F(GameSceneLoaded, TheCameraViewsStandOutsideTheCar) {
    auto* camera = Zorvik::CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    // With the car at the origin facing +z, a point's z reads directly as distance ahead or behind
    // and its y as height.
    const Zorvik::CameraController::CarPose car{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1};
    // The car body is about 1.7 x 1.3 x 3.9 m around its origin on the ground.
    const Engine::Vector3 chase = camera->ChasePoint(car);
    EXPECT_GT(chase.y, 1.5f);
    // The body reaches about 1.95 m behind the origin (half of 3.9), so -3 leaves over a metre
    // between the tail and the chase view. Likewise 1.5 m of height clears the 1.3 m roof.
    EXPECT_LT(chase.z, -3.0f);
    const Engine::Vector3 bird = camera->BirdPoint(car);
    EXPECT_GT(bird.y, chase.y);
    const Engine::Vector3 hood = camera->HoodPoint(car);
    EXPECT_GT(hood.y, 1.0f);  // above the bonnet
    EXPECT_GT(camera->LookPoint(car).z, 0.0f);
    // Both ends are excluded: a bias of exactly 0 or 1 fails.
    EXPECT_GT(camera->chaseBias, 0.0f);
    EXPECT_LT(camera->chaseBias, 1.0f);
}

}  // namespace

namespace {

TEST(GameAudio, EverySoundNameOfTheGameIsInThePlayersTemplate) {
    Engine::Testing::TestRuntime rt;
    Zorvik::Content::GameAudio::Register(rt->Resources());
    Zorvik::AudioManager* player = Zorvik::AudioManager::Instance();
    ASSERT_NE(player, nullptr);
    std::vector<std::string> names{"BGM.Login",          "BGM.MainMenu",        "BGM.Modification",
                                   "SFX.GenericButton",  "SFX.GameStartButton", "SFX.Countdown_Timer",
                                   "SFX.Countdown_Start"};
    for (int stage = 1; stage <= 7; ++stage) names.push_back("BGM.Stage_0" + std::to_string(stage));
    for (const std::string& name : names) {
        const Zorvik::Sound* sound = player->GetSound(name);
        ASSERT_NE(sound, nullptr) << name;
        ASSERT_NE(sound->clip, nullptr) << name;
        EXPECT_GT(sound->clip->Length(), 0.0f) << name;
        // Looping must agree with IsMusic for the same name, so a looping effect fails as surely
        // as a music track that plays only once.
        EXPECT_EQ(sound->source->Loop(), Zorvik::Sound::IsMusic(name)) << name;
    }
    EXPECT_FALSE(rt.Logs().Contains("no music found"));
}

// Composing the tunes is the dearest part of a scene load, so each is made once per process.
TEST(GameAudio, TunesAreComposedOncePerProcess) {
    // These comparisons are between clip handles, not samples. The same name, root and seed must
    // give the same clip, while changing just the seed or just the name must give another one.
    const auto first = Zorvik::Content::GameAudio::Tune("BGM.Stage_01", 165.0f, 11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Zorvik::Content::GameAudio::Tune("BGM.Stage_01", 165.0f, 11), first);
    EXPECT_NE(Zorvik::Content::GameAudio::Tune("BGM.Stage_01", 165.0f, 12), first);
    EXPECT_NE(Zorvik::Content::GameAudio::Tune("BGM.Stage_02", 165.0f, 11), first);
    // The runtime is destroyed when the lambda returns, so the second call registers everything
    // anew. Getting an equal clip then shows that the composed tune outlives the runtime that
    // first asked for it.
    auto menuMusic = [] {  // in a runtime of its own, as each scene load has
        Engine::Testing::TestRuntime rt;
        Zorvik::Content::GameAudio::Register(rt->Resources());
        const Zorvik::Sound* sound = Zorvik::AudioManager::Instance()->GetSound("BGM.MainMenu");
        return sound ? sound->clip : nullptr;
    };
    const auto clip = menuMusic();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(menuMusic(), clip);
}

// The effects too: a tone decaying over its length.
TEST(GameAudio, BlipsFollowTheWrittenFormulaSampleBySample) {
    struct Case {
        const char* name;
        float hz;       // Hz
        float seconds;  // s
    };
    for (const Case& c : {Case{"SFX.GenericButton", 880.0f, 0.08f}, Case{"SFX.Countdown_Start", 880.0f, 0.6f},
                          Case{"SFX.Countdown_Timer", 440.0f, 0.25f}}) {
        const auto clip = Zorvik::Content::GameAudio::Blip(c.name, c.hz, c.seconds);
        ASSERT_NE(clip, nullptr);
        constexpr float kPi = 3.14159265358979f;
        constexpr float rate = Zorvik::Content::GameAudio::sampleRate;
        const int frames = static_cast<int>(c.seconds * rate);
        ASSERT_EQ(clip->SampleCount(), static_cast<std::size_t>(frames)) << c.name;
        float worst = 0.0f;
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / rate;
            // Dividing t by the length makes each blip fade by the same factor whatever its
            // duration: at the end exp(-6) is about 0.0025, so the 0.5 amplitude has dropped to
            // about 0.0012 for 0.08 s and 0.6 s alike.
            const float expected = 0.5f * std::exp(-6.0f * t / c.seconds) * std::sin(2.0f * kPi * c.hz * t);
            worst = std::max(worst, std::fabs(clip->Samples()[static_cast<std::size_t>(i)] - expected));
        }
        EXPECT_LT(worst, 1e-4f) << c.name;
    }
}

// The tunes are composed with stepped sine waves; they must sound as the written formula does: a
// lead of the note and its third harmonic, decaying, over a bass on the root an octave down.
TEST(GameAudio, TunesFollowTheWrittenFormulaSampleBySample) {
    struct Case {
        const char* name;
        float rootHz;
        int seed;
    };
    for (const Case& c : {Case{"BGM.Login", 196.0f, 1}, Case{"BGM.Stage_07", 165.0f * std::pow(2.0f, 7 / 12.0f), 17}}) {
        const auto clip = Zorvik::Content::GameAudio::Tune(c.name, c.rootHz, c.seed);
        ASSERT_NE(clip, nullptr);
        constexpr float kPi = 3.14159265358979f;
        constexpr float rate = Zorvik::Content::GameAudio::sampleRate;
        // Sixteen notes of 0.25 s make a tune of 4 s.
        constexpr int noteFrames = static_cast<int>(0.25f * rate);
        // Semitones above the root for the five scale degrees; with the octave added, a note lies
        // at most 9 + 12 = 21 semitones up.
        constexpr int scale[] = {0, 2, 4, 7, 9};
        ASSERT_EQ(clip->SampleCount(), static_cast<std::size_t>(noteFrames) * 16) << c.name;
        const std::vector<float>& samples = clip->Samples();
        // The note choice is repeatable from the seed alone. The arithmetic is unsigned, so
        // overflow wraps by definition; a signed type would make it undefined.
        unsigned state = static_cast<unsigned>(c.seed) * 2654435761u + 1u;
        float worst = 0.0f;
        double energy = 0.0;
        for (int n = 0; n < 16; ++n) {
            // The state advances before it is read. For seed 1 it starts at 2654435762 and becomes
            // 1109331305; shifted by 16 that is 16927, giving degree 2, and shifted by 24 it is
            // 66, giving octave 0. The first note of BGM.Login is therefore 196 * 2^(4/12), about
            // 247 Hz.
            state = state * 1664525u + 1013904223u;
            const int degree = static_cast<int>((state >> 16) % 5);
            const int octave = static_cast<int>((state >> 24) % 2);
            const float hz = c.rootHz * std::pow(2.0f, (scale[degree] + 12 * octave) / 12.0f);
            for (int i = 0; i < noteFrames; ++i) {
                const float t = static_cast<float>(i) / rate;
                const float lead = std::sin(2.0f * kPi * hz * t) + 0.3f * std::sin(6.0f * kPi * hz * t);
                // The lead restarts its phase and decay with each note, but the bass counts time
                // from the start of the tune. At n = 1, i = 0 the lead is at t = 0 and the bass at
                // 0.25 s, which keeps the bass wave unbroken across notes.
                const float bassT = static_cast<float>(n * noteFrames + i) / rate;
                const float bass = 0.5f * std::sin(2.0f * kPi * c.rootHz * 0.5f * bassT);
                // Only the lead decays, to exp(-4) or about 0.018 by the end of a note; the bass
                // keeps its level. The sum stays within 0.22 * (1.3 + 0.5) = 0.396, so it cannot
                // clip.
                const float expected = 0.22f * (std::exp(-16.0f * t) * lead + bass);
                const float got = samples[static_cast<std::size_t>(n * noteFrames + i)];
                worst = std::max(worst, std::fabs(got - expected));
                // Energy is summed from the formula, not the clip: it shows that the reference is
                // not near silence, and the bound on worst then carries that over to the clip.
                energy += static_cast<double>(expected) * expected;
            }
        }
        // Far below hearing (-70 dB of full scale); the formula's own float rounding is of this size.
        EXPECT_LT(worst, 3e-4f) << c.name;
        EXPECT_GT(energy, 100.0) << c.name;  // a real tune, not silence
    }
}

}  // namespace
