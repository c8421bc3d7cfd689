#include "screens/settings/ControlsController.h"

#include "engine/input/Input.h"
#include "localdata/ControllerType.h"
#include "localdata/PersistentLocalData.h"
#include "screens/settings/SettingMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

namespace {
constexpr Engine::Color kLabel = Engine::Color::White();        // a scheme that can be chosen
constexpr Engine::Color kChosenLabel = Engine::Color::Black();  // the chosen scheme
}  // namespace

std::string ControlsController::Path() const { return std::string(MenuPath::Setting::Controls); }

void ControlsController::OnAwake() {
    SubMenuController::OnAwake();
    if (auto* slider = sliderSensitivity.Get()) {
        slider->onValueChanged.Subscribe(
            *this, [](float value) { LogFailedSave(Store::SetControlSensitivity(value), "control sensitivity"); });
    }
    controlBtnTexts.clear();
    for (int i = 0; i < kSchemeCount; ++i) {
        Quillfen::Input::Button* button = controlBtns[i].Get();
        if (!button) {
            controlBtnTexts.emplace_back();
            continue;
        }
        button->ButtonUp.Subscribe(*this, [this, i] { Select(i); });
        controlBtnTexts.emplace_back(button->GetComponentInChildren<Engine::UI::Text>());
    }
}

void ControlsController::Start() { PrepareChoices(); }

void ControlsController::PrepareChoices() {
    if (auto* slider = sliderSensitivity.Get()) {
        slider->SetMinValue(kMinSensitivity);
        slider->SetMaxValue(kMaxSensitivity);
    }
    // Tilt and the steering wheel need a gyroscope; a desktop has one only when simulated.
    const bool gyroscope = Engine::Input::GyroscopeSupported();
    for (ControllerType type : {ControllerType::Accelerator, ControllerType::SteeringWheel}) {
        if (auto* button = controlBtns[static_cast<int>(type)].Get()) button->gameObject().SetActive(gyroscope);
    }
}

void ControlsController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    PrepareChoices();
    const LocalData::SettingsData& settings = Store::Settings();
    // A stored value outside the range (the default 70) is clamped by the slider and stored so.
    if (auto* slider = sliderSensitivity.Get()) slider->SetValue(settings.controlSensitivity);
    Select(settings.controlType);
}

void ControlsController::Select(int i) {
    if (i < 0 || i >= kSchemeCount) {
        Engine::Log::Warning("unknown control type " + std::to_string(i) + ": the d-pad is chosen");
        i = static_cast<int>(ControllerType::DPad);
    }
    if (auto* holder = sliderControlObj.Get()) holder->SetActive(i == static_cast<int>(ControllerType::Accelerator));
    for (auto& ref : controlBtns) {
        if (auto* button = ref.Get()) button->EnableInput();
    }
    if (auto* chosen = controlBtns[i].Get()) chosen->DisableInput();
    for (std::size_t k = 0; k < controlBtnTexts.size(); ++k) {
        if (auto* label = controlBtnTexts[k].Get()) label->color = static_cast<int>(k) == i ? kChosenLabel : kLabel;
    }
    for (auto& ref : controlInfoObjs) {
        if (auto* info = ref.Get()) info->SetActive(false);
    }
    if (auto* info = controlInfoObjs[i].Get()) info->SetActive(true);
    // No settings event: the driving scene's input manager reads the stored type when it starts.
    LogFailedSave(Store::SetControlType(i), "control type");
}

}  // namespace Zorvik::Menu
