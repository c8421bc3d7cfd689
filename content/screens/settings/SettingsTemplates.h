// The templates of the settings menus: the lobby's "settings" (sound, controls and help pages) and
// the driving scene's "gamesetting" (camera view and control scheme dropdowns).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

class SettingsTemplates {
public:
    SettingsTemplates() = delete;

    static constexpr int kSortingOrder = 20;   // above the lobby's background and header
    static constexpr float kVolumeMax = 1.0f;  // the sound sliders run 0..1, the audio sources' range
    // Button labels and explanations of the five control schemes, by ControllerType.
    static constexpr std::array<std::string_view, 5> SchemeNames{"Kemiringan", "Setir", "D-Pad", "Joystick",
                                                                 "Keyboard"};
    static constexpr std::array<std::string_view, 5> SchemeInfos{
        "Miringkan perangkat untuk berbelok. Atur kepekaannya dengan penggeser di bawah.",
        "Putar setir di layar untuk berbelok; tombol gas dan rem di kanan.",
        "Tombol arah kiri dan kanan untuk berbelok, gas dan rem di kanan.",
        "Geser joystick di layar untuk berbelok dan melaju.",
        "Panah atau W A S D untuk melaju dan berbelok, Spasi untuk rem, Shift kiri untuk rem tangan.",
    };

    // "menu/settings/settingsCanvas" and "menu/gamesetting/gamesettingCanvas".
    static void Register(Engine::ResourceRegistry& resources);
    static Engine::ObjectTemplate Settings();
    static Engine::ObjectTemplate GameSetting();
};

}  // namespace Zorvik::Content
