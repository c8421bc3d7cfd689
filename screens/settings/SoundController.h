// The sound page of the settings: music and effects switched on and off, and their volumes.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/input/ToggleButton.h"
#include "framework/menu/SubMenuController.h"

namespace Zorvik::Menu {

class SoundController : public Quillfen::Menu::SubMenuController {
public:
    std::string Path() const override;

    Engine::Ref<Quillfen::Input::ToggleButton> toggleButtonMusic;        // music on or off
    Engine::Ref<Quillfen::Input::ToggleButton> toggleButtonSoundEffect;  // effects on or off
    Engine::Ref<Engine::UI::Slider> sliderBGM;                           // music volume (0..100)
    Engine::Ref<Engine::UI::Slider> sliderSFX;                           // effects volume (0..100)

protected:
    void OnAwake() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
    void OnClosed(const std::string& path) override;
    void OnDestroy() override;

private:
    void UnsubscribeToggles();

    Engine::Connection musicToggleConnection;  // only while the page is shown
    Engine::Connection effectsToggleConnection;
};

}  // namespace Zorvik::Menu
