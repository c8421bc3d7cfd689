// The header bar of the lobby: on the root it greets the player and offers the profile and
// settings buttons (preset A); on any other menu a back button and the menu's title (preset B).
// Its touches pause for 0.5 s at every menu change, so a press cannot land mid-transition.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/IWidget.h"

namespace Zorvik::Menu {

class HeaderController : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    static constexpr double kTouchBlockSeconds = 0.5;  // game time after each menu change
    static constexpr std::string_view kGreeting = "Selamat Datang, ";

    Engine::Ref<Engine::UI::Canvas> canvas;         // taken when the header wakes
    Engine::Ref<Engine::GameObject> backgroundObj;  // the bar's background, shown in preset B
    Engine::Ref<Engine::GameObject> profileCanvas;
    Engine::Ref<Quillfen::Input::Button> profileButton;
    Engine::Ref<Engine::UI::Text> profileNameText;  // the greeting
    Engine::Ref<Engine::GameObject> settingsCanvas;
    Engine::Ref<Quillfen::Input::Button> settingsButton;
    Engine::Ref<Engine::GameObject> backCanvas;
    Engine::Ref<Quillfen::Input::Button> backButton;
    Engine::Ref<Engine::UI::Text> subMenuTitle;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;  // its touch flag blocks the header

    void OnMenuChanged(const std::string& path) override;
    void OnProfilePressed();
    void OnSettingsPressed();
    void OnBackPressed();
    void ShowPresetA();
    void ShowPresetB(const std::string& path);
    void DisableInputOnTransition();

    // The title of preset B for a path.
    static std::string TitleFor(const std::string& path);
    int ShownPreset() const { return shownPreset; }
    bool TakesTouches() const;

protected:
    void Awake() override;

private:
    Engine::Task<void> BlockTouches();

    int shownPreset = -1;  // -1 none yet, 0 preset A, 1 preset B
};

}  // namespace Zorvik::Menu
