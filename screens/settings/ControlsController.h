// The controls page of the settings: one of the five control schemes, and the tilt sensitivity.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/menu/SubMenuController.h"

namespace Zorvik::Menu {

class ControlsController : public Quillfen::Menu::SubMenuController {
public:
    static constexpr int kSchemeCount = 5;          // index = ControllerType
    static constexpr float kMinSensitivity = 0.2f;  // tilt sensitivity range
    static constexpr float kMaxSensitivity = 1.2f;

    std::string Path() const override;

    Engine::Ref<Engine::GameObject> sliderControlObj;   // holds the sensitivity slider; shown for tilt only
    Engine::Ref<Engine::UI::Slider> sliderSensitivity;  // tilt sensitivity
    std::array<Engine::Ref<Quillfen::Input::Button>, kSchemeCount>
        controlBtns;                                             // 0 tilt, 1 wheel, 2 d-pad, 3 joystick, 4 keyboard
    std::vector<Engine::Ref<Engine::UI::Text>> controlBtnTexts;  // the buttons' labels, collected on waking
    std::array<Engine::Ref<Engine::GameObject>, kSchemeCount> controlInfoObjs;  // explanation of each scheme

    // Shows scheme i as the chosen one and stores it.
    void Select(int i);

protected:
    void OnAwake() override;
    void Start() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    // The slider's range and the schemes this device can offer; safe to run more than once, as a
    // show can come before the first frame's start step.
    void PrepareChoices();
};

}  // namespace Zorvik::Menu
