/*
 * Checks which music and effects the audio manager plays as menu paths, requests and sound
 * settings change. The fixture registers a template with short generated clips, obtains the
 * manager through Instance(), and the tests then look at the audio source behind each sound.
 * Settings are changed through PersistentLocalData, and the manager is expected to follow without
 * being called. The last test needs no manager: it checks how a game mode and a stage number
 * select a music name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving/audio/AudioManager.h"
#include "driving/audio/GenericButtonSound.h"
#include "driving/audio/SoundPath.h"
#include "driving/core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Preferences.h"
#include "engine/testing/TestRuntime.h"
#include "framework/input/Button.h"
#include "localdata/PersistentLocalData.h"

namespace {

using Zorvik::AudioManager;
using Zorvik::Sound;
using Zorvik::LocalData::PersistentLocalData;

// Creates 8000 samples in one channel at 8000 Hz, a clip of one second, so the positions 0.25 and
// 0.5 set by the tests lie inside it. The clip is named from sound.clipName because name has
// already been moved from.
Sound MakeSound(std::string name, bool restartOnPlay = true) {
    Sound sound;
    sound.clipName = std::move(name);
    sound.clip = Engine::AudioClip::Create(sound.clipName, 1, 8000, std::vector<float>(8000, 0.1f));
    sound.RestartOnPlay = restartOnPlay;
    return sound;
}

// Gives each test a manager with six known sounds and cleared settings.
class Player : public ::testing::Test {
protected:
    // Settings are cleared first so that volumes and switches saved by an earlier test do not leak
    // in. The template has to be registered before Instance(), which builds the manager from it.
    Player() {
        PersistentLocalData::ClearData();
        Engine::RegisterTemplate(
            "Prefabs/AudioManager",
            Engine::ObjectTemplate{"AudioManager", [](Engine::GameObject& root) {
                                       auto& player = root.AddComponent<AudioManager>();
                                       for (const char* name : {"BGM.MainMenu", "BGM.Modification", "BGM.Login",
                                                                "SFX.GenericButton", "SFX.Countdown_Timer"}) {
                                           player.sounds.push_back(MakeSound(name));
                                       }
                                       // The only sound with RestartOnPlay off: it is paused and
                                       // resumed where the others are stopped and start over.
                                       player.sounds.push_back(MakeSound("BGM.Stage_02", false));
                                   }});
        player = AudioManager::Instance();
        rt.Step();
    }
    // Dereferences the lookup directly, so it is only for names registered in the constructor; an
    // unknown name must go through the player's own methods.
    Engine::AudioSource& Source(const std::string& name) { return *player->GetSound(name)->source; }
    bool Playing(const std::string& name) { return Source(name).IsPlaying(); }

    Engine::Testing::TestRuntime rt;
    AudioManager* player = nullptr;
};

TEST_F(Player, EachMenuPathPlaysItsMusic) {
    ASSERT_NE(player, nullptr);
    struct Case {
        const char* path;
        const char* music;
    };
    // Paths match as a whole, not by prefix: "kustomisasi/carcolor" has the modification music,
    // but "kustomisasi/other" falls back to the main menu track.
    const Case cases[] = {
        {"", "BGM.MainMenu"},  // the root outside the driving scene
        {"kustomisasi", "BGM.Modification"},
        {"settings", "BGM.MainMenu"},
        {"kustomisasi/carmodel", "BGM.Modification"},
        {"kustomisasi/carnumber", "BGM.Modification"},
        {"kustomisasi/carstrip", "BGM.Modification"},
        {"kustomisasi/rimwheel", "BGM.Modification"},
        {"kustomisasi/carcolor", "BGM.Modification"},
        {"gamesetting", "BGM.MainMenu"},
        {"kustomisasi/other", "BGM.MainMenu"},
        {"result", "BGM.MainMenu"},
    };
    // One manager goes through the cases in order, so each path is entered from the one before it,
    // covering both a change of music and staying on the same track.
    for (const Case& c : cases) {
        player->OnMenuChanged(c.path);
        EXPECT_EQ(player->CurrBGMName(), c.music) << c.path;
        EXPECT_TRUE(Playing(c.music)) << c.path;
        // The menu and modification tracks are the only two expected here, so the one not expected
        // must be silent; this catches two tracks playing at once.
        const std::string other = std::string(c.music) == "BGM.MainMenu" ? "BGM.Modification" : "BGM.MainMenu";
        EXPECT_FALSE(Playing(other)) << c.path;
        EXPECT_EQ(player->CurrPath(), c.path);
    }
}

TEST_F(Player, ARepeatedRequestDoesNotRestartTheTrack) {
    player->PlayBGM("BGM.MainMenu");
    // Moves the position off zero as a marker: a restart would bring it back to 0. No frame is
    // stepped before the check, so the position is not advanced by playback.
    Source("BGM.MainMenu").SetTime(0.5f);
    player->PlayBGM("BGM.MainMenu");
    player->OnMenuChanged("settings");
    EXPECT_FLOAT_EQ(Source("BGM.MainMenu").Time(), 0.5f);
    EXPECT_TRUE(Playing("BGM.MainMenu"));
    // Another track stops it; coming back plays it from the start.
    player->PlayBGM("BGM.Login");
    EXPECT_FALSE(Playing("BGM.MainMenu"));
    player->PlayBGM("BGM.MainMenu");
    EXPECT_FLOAT_EQ(Source("BGM.MainMenu").Time(), 0.0f);
}

TEST_F(Player, ATrackThatPausesResumesWhereItStopped) {
    player->PlayBGM("BGM.Stage_02");
    Source("BGM.Stage_02").SetTime(0.25f);
    // This path has no music of its own and gets the main menu track, which pushes the stage track
    // into its paused state.
    player->OnMenuChanged("pause");
    EXPECT_TRUE(Source("BGM.Stage_02").IsPaused());
    EXPECT_TRUE(Playing("BGM.MainMenu"));
    player->PlayBGM("BGM.Stage_02");
    EXPECT_TRUE(Playing("BGM.Stage_02"));
    EXPECT_FLOAT_EQ(Source("BGM.Stage_02").Time(), 0.25f);
    EXPECT_FALSE(Playing("BGM.MainMenu"));
}

TEST_F(Player, TheNoneNameIsNeverARepeat) {
    player->PlayBGM("BGM.MainMenu");
    // Only the remembered name changes here. The next request for the main menu track then differs
    // from that name and is carried out instead of being dropped as a repeat.
    player->SetCurrentBGMName("none");
    player->PlayBGM("BGM.MainMenu");
    EXPECT_EQ(player->CurrBGMName(), "BGM.MainMenu");
    EXPECT_TRUE(Playing("BGM.MainMenu"));
    // The placeholder is no missing track: stopping it warns of nothing.
    EXPECT_FALSE(rt.Logs().Contains("no music found"));
    player->StopBGM("none");
    player->PlayBGM("BGM.Nothing");
    EXPECT_TRUE(rt.Logs().Contains("no music found")) << "a track that does not exist still warns";
}

TEST_F(Player, MusicOffKeepsTheNameAndMusicOnPlaysItAtTheSettingsVolume) {
    ASSERT_TRUE(PersistentLocalData::SetBgmVolume(0.4f).Ok());
    ASSERT_TRUE(PersistentLocalData::SetBgm(false).Ok());
    // With music off the request is still remembered, and that name is what the switch back on
    // will start.
    player->PlayBGM("BGM.Modification");
    EXPECT_EQ(player->CurrBGMName(), "BGM.Modification");
    EXPECT_FALSE(Playing("BGM.Modification"));
    EXPECT_FALSE(Playing("BGM.MainMenu"));  // the track of the start is stopped
    ASSERT_TRUE(PersistentLocalData::SetBgm(true).Ok());
    // No call to the player comes between the setting and this check, so the change of the setting
    // itself has to start the remembered track.
    EXPECT_TRUE(Playing("BGM.Modification"));
    EXPECT_FLOAT_EQ(Source("BGM.Modification").Volume(), 0.4f);
}

TEST_F(Player, EffectsOffSilenceEffectsAndLeaveTheMusic) {
    player->PlayBGM("BGM.MainMenu");
    ASSERT_TRUE(PersistentLocalData::SetSfx(false).Ok());
    player->PlaySFX(Zorvik::SoundPath::SFX_GenericButton);
    player->PlaySFX(Zorvik::SoundPath::SFX_RaceStartTimer);
    EXPECT_FALSE(Playing("SFX.GenericButton"));
    EXPECT_FALSE(Playing("SFX.Countdown_Timer"));
    // Switching effects off also takes the volume of the effect's source to zero, besides keeping
    // new requests from playing.
    EXPECT_EQ(Source("SFX.GenericButton").Volume(), 0.0f);
    EXPECT_TRUE(Playing("BGM.MainMenu"));
    ASSERT_TRUE(PersistentLocalData::SetSfx(true).Ok());
    player->PlaySFX(Zorvik::SoundPath::SFX_GenericButton);
    EXPECT_TRUE(Playing("SFX.GenericButton"));
    player->PlaySFX("SFX.Unknown");  // nothing to play: a warning
    EXPECT_TRUE(rt.Logs().Contains("no music found"));
}

TEST_F(Player, TheFadeSetsOneTrackToTheMusicVolumeTimesTheMultiplier) {
    ASSERT_TRUE(PersistentLocalData::SetBgmVolume(0.8f).Ok());
    player->SetBGMVolume("BGM.Stage_02", 0.5f);
    // 0.8 from the settings times the multiplier 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(Source("BGM.Stage_02").Volume(), 0.4f);
    ASSERT_TRUE(PersistentLocalData::SetBgm(false).Ok());
    // The full multiplier would give 0.8 if it were applied, so the zero below shows that the call
    // has no effect while music is off.
    player->SetBGMVolume("BGM.Stage_02", 1.0f);
    EXPECT_EQ(Source("BGM.Stage_02").Volume(), 0.0f);  // music off: left alone
}

TEST_F(Player, AButtonWithTheGenericSoundClicks) {
    Engine::GameObject& object = Engine::GameObject::Create("button");
    auto& button = object.AddComponent<Quillfen::Input::Button>();
    object.AddComponent<Zorvik::GenericButtonSound>();
    // Raises the event directly, without a pointer or a frame, so the sound component must already
    // be subscribed once it is added to the button's object.
    button.ButtonUp.Invoke();
    EXPECT_TRUE(Playing("SFX.GenericButton"));
}

TEST(StageMusic, TheTrackNameOfQuickAndCompetitionStages) {
    Engine::Testing::TestRuntime rt;
    struct Case {
        int mode;
        int stage;
        const char* name;
    };
    // In mode 0 the hundreds select the track, counted from one: 103 gives 1 + 1 = 2 and 302 gives
    // 3 + 1 = 4, while stage 1 gives 0 + 1 = 1. In mode 1 the last digits name it directly, so 905
    // gives 5.
    const Case cases[] = {{0, 1, "BGM.Stage_01"},   {0, 103, "BGM.Stage_02"}, {0, 302, "BGM.Stage_04"},
                          {0, 603, "BGM.Stage_07"}, {1, 901, "BGM.Stage_01"}, {1, 905, "BGM.Stage_05"},
                          {1, 907, "BGM.Stage_07"}};
    for (const Case& c : cases) {
        // The mode is read from the preferences and not passed in, so it has to be stored before
        // each lookup.
        ASSERT_TRUE(rt->Prefs().SetInt(PersistentLocalData::GameModeSelector::GameModeNow, c.mode).Ok());
        EXPECT_EQ(Zorvik::Core::GameManager::StageBGMName(c.stage), c.name) << c.stage;
    }
}

}  // namespace
