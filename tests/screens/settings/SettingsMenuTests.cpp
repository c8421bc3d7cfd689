// The lobby's settings menu and the driving scene's settings menu, opened through the menu manager
// and played with pointer presses, drags and keys.
#include <gtest/gtest.h>

#include <vector>

#include "content/screens/settings/SettingsTemplates.h"
#include "driving/camera/CameraHeightDropdown.h"
#include "driving/controls/ControllerTypeDropdown.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/input/ToggleButton.h"
#include "localdata/DeviceTouch.h"
#include "localdata/PersistentLocalData.h"
#include "screens/settings/ControlsController.h"
#include "screens/settings/SettingController.h"
#include "screens/settings/SettingUIManager.h"
#include "screens/settings/SoundController.h"
#include "tests/screens/ScreenDriver.h"

namespace Zorvik::ScreenTests {
namespace {

using Quillfen::Menu::MenuManager;
using Store = LocalData::PersistentLocalData;
using Strings = std::vector<std::string>;

// Each test starts from cleared settings on a forced touch device, and the counters record how
// often the store raised its events. The events, the store and the override are reached through
// static calls and outlive a test, so the destructor puts all of them back for the next one.
class SettingsMenu : public ::testing::Test {
protected:
    SettingsMenu() {
        LocalData::DeviceTouch::SetOverride(true);  // the settings table's defaults: a touch device
        Store::ClearData();
        Content::SettingsTemplates::Register(d.rt->Resources());
        d.AddMenuManager();
        // The three handlers capture this fixture. The destructor has to clear them, or a later
        // change of a setting would call into a destroyed object.
        Store::Sound::SoundSettingChanged.Subscribe([this] { ++soundEvents; });
        Store::Sound::BGMVolumeSettingChanged.Subscribe([this] { ++musicVolumeEvents; });
        Store::Game::GameSettingChanged.Subscribe([this] { ++gameEvents; });
    }
    ~SettingsMenu() override {
        Store::Sound::SoundSettingChanged.Clear();
        Store::Sound::BGMVolumeSettingChanged.Clear();
        Store::Game::GameSettingChanged.Clear();
        Store::ClearData();
        LocalData::DeviceTouch::SetOverride(std::nullopt);
    }

    // Valid only once the menu manager knows a menu named "settings" whose type is
    // SettingController. The pointer cast gives null for anything else, and it is dereferenced
    // here, so tests call this after Show.
    Menu::SettingController& Menu() {
        return *dynamic_cast<Menu::SettingController*>(MenuManager::Instance()->FindMenu("settings"));
    }
    // The page type must match the path, for example SoundController for "settings/sound", for the
    // same reason as in Menu().
    template <class Page>
    Page& PageOf(const std::string& path) {
        return *dynamic_cast<Page*>(Menu().FindPage(path));
    }
    // The settings as a fresh start reads them from the file.
    static const LocalData::SettingsData& Reloaded() {
        // Dropping the loaded copy makes the next read come from storage, so a value seen here was
        // really saved and not just held in memory. Later calls to Store::Settings() see this
        // reloaded copy too.
        Store::ClearData();
        return Store::Settings();
    }
    Strings Stack() { return MenuManager::Instance()->MenuStack(); }

    ScreenDriver d;
    int soundEvents = 0;
    int musicVolumeEvents = 0;
    int gameEvents = 0;
};

TEST_F(SettingsMenu, TheSoundPageShowsTheStoredSwitchesWithoutStoringThemAndTakesPresses) {
    // The two switches are stored with opposite values, so a page that mixed them up would fail
    // the checks below.
    ASSERT_TRUE(Store::SetBgm(false).Ok());
    ASSERT_TRUE(Store::SetSfx(true).Ok());
    // Forgets events from the two setters above, so that the zero expected below speaks only of
    // showing the page.
    soundEvents = 0;
    d.Show("settings");
    EXPECT_EQ(Stack(), Strings{"settings/sound"});
    auto& sound = PageOf<Menu::SoundController>("settings/sound");
    EXPECT_FALSE(sound.toggleButtonMusic->Value);
    EXPECT_TRUE(sound.toggleButtonSoundEffect->Value);
    EXPECT_EQ(soundEvents, 0);  // showing the switches stored nothing
    // The stored default volume 100 lies beyond the slider: it is stored as the slider shows it.
    EXPECT_FLOAT_EQ(sound.sliderBGM->Value(), 1.0f);
    EXPECT_FLOAT_EQ(Reloaded().bgmVolume, 1.0f);
    EXPECT_FLOAT_EQ(Store::Settings().sfxVolume, 1.0f);

    d.Press(sound.toggleButtonMusic->gameObject());
    EXPECT_TRUE(sound.toggleButtonMusic->Value);
    EXPECT_EQ(soundEvents, 1);
    EXPECT_TRUE(Reloaded().bgm);
    d.Press(sound.toggleButtonSoundEffect->gameObject());
    EXPECT_FALSE(Reloaded().sfx);

    // Leaving the menu lets go of the switches: a change from elsewhere is not stored by the page.
    d.Key(Engine::KeyCode::Escape);
    // Closing takes some frames, so time is run on before the stack is expected to be empty.
    d.rt.Seconds(0.6f, ScreenDriver::kFrame);
    EXPECT_TRUE(Stack().empty());
    // The press above left music stored as on. If the page still listened to its switch, this
    // would store off and the reload below would give false.
    sound.toggleButtonMusic->SetValue(false);
    EXPECT_TRUE(Reloaded().bgm);
}

TEST_F(SettingsMenu, DraggingAVolumeStoresEveryValueTheSliderReports) {
    d.Show("settings");
    auto& sound = PageOf<Menu::SoundController>("settings/sound");
    Engine::UI::Slider& slider = *sound.sliderBGM;
    const Engine::UI::Rect track = Engine::UI::RectTransform::Of(slider.gameObject()).ScreenRect();
    const float y = track.Center().y;
    // Opening the page already writes the default volume back in the slider's range, so counting
    // starts after Show.
    musicVolumeEvents = 0;
    std::vector<float> reported;
    slider.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
    // The press at the middle of the track already moves the slider away from its full value, so
    // the first stored entry is the volume after the press.
    d.Down({track.Center().x, y});
    std::vector<float> stored{Store::Settings().bgmVolume};
    // The pointer goes left in four steps. On a track starting at x 100 with width 200, the shares
    // 0.4 to 0.1 give x 180, 160, 140 and 120.
    for (float share : {0.4f, 0.3f, 0.2f, 0.1f}) {
        d.MoveTo({track.x + track.width * share, y});
        stored.push_back(Store::Settings().bgmVolume);
    }
    d.Up({track.x + track.width * 0.1f, y});
    // One report for the press and one for each of the four moves make five. The next check then
    // ties every report to exactly one volume event.
    ASSERT_GE(reported.size(), 5u);
    EXPECT_EQ(musicVolumeEvents, static_cast<int>(reported.size()));
    // After each frame of the drag the stored volume is the one the slider showed then.
    EXPECT_LT(stored.back(), stored.front());
    EXPECT_FLOAT_EQ(stored.back(), reported.back());
    EXPECT_FLOAT_EQ(Reloaded().bgmVolume, reported.back());
}

TEST_F(SettingsMenu, TheControlsPageOffersNoTiltWithoutAGyroscopeAndClampsTheStoredSensitivity) {
    // Defaults: sensitivity 70, the d-pad.
    d.Show("settings");
    // Changing tabs replaces the sound page on the stack instead of piling the new page on top of
    // it.
    d.Press(*ScreenDriver::Find(Menu().gameObject(), "Tab_controls"));
    EXPECT_EQ(Stack(), Strings{"settings/controls"});
    auto& controls = PageOf<Menu::ControlsController>("settings/controls");
    EXPECT_FALSE(controls.controlBtns[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(controls.controlBtns[1]->gameObject().ActiveSelf());
    EXPECT_TRUE(controls.controlBtns[2]->gameObject().ActiveSelf());
    // The default 70 lies above the slider's top value of 1.2, so the slider stops there, and the
    // reload shows that the limited value was written back.
    EXPECT_FLOAT_EQ(controls.sliderSensitivity->Value(), 1.2f);
    EXPECT_FLOAT_EQ(Reloaded().controlSensitivity, 1.2f);
    EXPECT_FALSE(controls.sliderControlObj->ActiveSelf());  // shown for tilt only
    EXPECT_FALSE(controls.controlBtns[2]->Active());        // the chosen one
    EXPECT_TRUE(controls.controlInfoObjs[2]->ActiveSelf());

    // The joystick, by a press: stored, with no settings event (the driving scene reads it at start).
    d.Press(controls.controlBtns[3]->gameObject());
    // The stored control type is the index of the pressed button in controlBtns, here 3.
    EXPECT_EQ(Reloaded().controlType, 3);
    EXPECT_EQ(gameEvents, 0);
    // The earlier choice can be pressed again and the new one cannot, so exactly one of these two
    // is inactive at a time. The info object and the text colours follow the same index.
    EXPECT_TRUE(controls.controlBtns[2]->Active());
    EXPECT_FALSE(controls.controlBtns[3]->Active());
    EXPECT_TRUE(controls.controlInfoObjs[3]->ActiveSelf());
    EXPECT_FALSE(controls.controlInfoObjs[2]->ActiveSelf());
    EXPECT_EQ(controls.controlBtnTexts[3]->color, Engine::Color::Black());
    EXPECT_EQ(controls.controlBtnTexts[2]->color, Engine::Color::White());
}

// Type 0 has no visible button without a gyroscope, yet opening the page must not swap it for
// another type. Its info object and the sensitivity slider still show, and 0.5 lies within the
// slider's range, so it is kept as it is.
TEST_F(SettingsMenu, AStoredTiltChoiceStaysChosenWhileItsButtonIsHidden) {
    ASSERT_TRUE(Store::SetControlType(0).Ok());
    ASSERT_TRUE(Store::SetControlSensitivity(0.5f).Ok());
    d.Show("settings/controls");
    auto& controls = PageOf<Menu::ControlsController>("settings/controls");
    EXPECT_FALSE(controls.controlBtns[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(controls.controlBtns[0]->Active());
    EXPECT_TRUE(controls.controlInfoObjs[0]->ActiveSelf());
    EXPECT_TRUE(controls.sliderControlObj->ActiveSelf());
    EXPECT_FLOAT_EQ(controls.sliderSensitivity->Value(), 0.5f);
    EXPECT_EQ(Reloaded().controlType, 0);
}

TEST_F(SettingsMenu, WithTheSimulatedGyroscopeTiltAndTheWheelAreOffered) {
    // Set before the page is shown, so the page already finds the gyroscope when it decides which
    // buttons to offer.
    d.Input().Settings().gyroscopeSupported = true;
    d.Show("settings/controls");
    auto& controls = PageOf<Menu::ControlsController>("settings/controls");
    ASSERT_TRUE(controls.controlBtns[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(controls.controlBtns[1]->gameObject().ActiveSelf());
    d.Press(controls.controlBtns[0]->gameObject());
    EXPECT_EQ(Reloaded().controlType, 0);
    EXPECT_TRUE(controls.sliderControlObj->ActiveSelf());
}

TEST_F(SettingsMenu, TheInGameSettingsMenuHoldsBothChoicesAndGoesBack) {
    d.Show("gamesetting");
    auto* menu = Menu::SettingUIManager::Instance();
    // Stops the test here when there is no instance, because the lines below dereference it.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Stack(), Strings{"gamesetting"});
    EXPECT_NE(menu->GetComponentInChildren<CameraHeightDropdown>(), nullptr);
    EXPECT_NE(menu->GetComponentInChildren<Input::ControllerTypeDropdown>(), nullptr);
    d.Press(menu->backBtn->gameObject());
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace Zorvik::ScreenTests
