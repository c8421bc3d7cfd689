#include "screens/settings/SoundController.h"

#include "localdata/PersistentLocalData.h"
#include "screens/settings/SettingMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string SoundController::Path() const { return std::string(MenuPath::Setting::Sound); }

void SoundController::OnAwake() {
    SubMenuController::OnAwake();
    if (auto* slider = sliderBGM.Get()) {
        slider->onValueChanged.Subscribe(
            *this, [](float value) { LogFailedSave(Store::SetBgmVolume(value), "music volume"); });
    }
    if (auto* slider = sliderSFX.Get()) {
        slider->onValueChanged.Subscribe(
            *this, [](float value) { LogFailedSave(Store::SetSfxVolume(value), "effects volume"); });
    }
    const LocalData::SettingsData& settings = Store::Settings();
    // The toggles are not listened to yet: showing the stored switches stores nothing.
    if (auto* toggle = toggleButtonMusic.Get()) toggle->SetValue(settings.bgm);
    if (auto* toggle = toggleButtonSoundEffect.Get()) toggle->SetValue(settings.sfx);
    // The sliders are: the values they report (clamped to their ranges) become the stored volumes.
    if (auto* slider = sliderBGM.Get()) slider->SetValue(settings.bgmVolume);
    if (auto* slider = sliderSFX.Get()) slider->SetValue(settings.sfxVolume);
}

void SoundController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    UnsubscribeToggles();
    if (auto* toggle = toggleButtonMusic.Get()) {
        musicToggleConnection =
            toggle->ValueChanged.Subscribe(*this, [](bool on) { LogFailedSave(Store::SetBgm(on), "music switch"); });
    }
    if (auto* toggle = toggleButtonSoundEffect.Get()) {
        effectsToggleConnection =
            toggle->ValueChanged.Subscribe(*this, [](bool on) { LogFailedSave(Store::SetSfx(on), "effects switch"); });
    }
}

void SoundController::OnClosed(const std::string& path) {
    SubMenuController::OnClosed(path);
    UnsubscribeToggles();
}

void SoundController::OnDestroy() { UnsubscribeToggles(); }

void SoundController::UnsubscribeToggles() {
    musicToggleConnection.Disconnect();
    effectsToggleConnection.Disconnect();
}

}  // namespace Zorvik::Menu
