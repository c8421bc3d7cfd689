#include "driving/input/InputManager.h"

#include "driving/core/GameManager.h"
#include "driving/input/InputControllerBase.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Input {

using LocalData::PersistentLocalData;

void InputManager::Awake() {
    instance = this;
    settingsChanged = PersistentLocalData::Game::GameSettingChanged.Subscribe(*this, [this] { OnSettingChanged(); });
}

void InputManager::Start() { OnSettingChanged(); }

void InputManager::OnDestroy() {
    settingsChanged.Disconnect();
    relay.Disconnect();
    if (instance == this) instance.Reset();
}

ControllerType InputManager::EffectiveType(ControllerType stored) const {
    // The stored choice decides (the on-screen schemes take the mouse as well as touches); a
    // value that is no scheme falls back to the keyboard.
    const int value = static_cast<int>(stored);
    const bool known =
        value >= static_cast<int>(ControllerType::Accelerator) && value <= static_cast<int>(ControllerType::Keyboard);
    return known ? stored : ControllerType::Keyboard;
}

void InputManager::OnSettingChanged() {
    ChangeControl(EffectiveType(static_cast<ControllerType>(PersistentLocalData::Settings().controlType)));
    Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    const auto key = PersistentLocalData::Game::CameraView;
    ChangeCameraHeight(prefs.HasKey(key) ? prefs.GetInt(key) : 0);
}

const Engine::ObjectTemplate* InputManager::TemplateOf(ControllerType type) const {
    switch (type) {
        case ControllerType::Accelerator:
            return acceleratorTemplate.get();
        case ControllerType::SteeringWheel:
            return steeringWheelTemplate.get();
        case ControllerType::DPad:
            return dPadTemplate.get();
        case ControllerType::JoyStick:
            return joystickTemplate.get();
        case ControllerType::Keyboard:
            return keyboardTemplate.get();
    }
    return nullptr;
}

void InputManager::DropScheme() {
    relay.Disconnect();
    // The old scheme leaves every event it joined now, not at the end of the frame when it is
    // freed, so a restart raised meanwhile no longer reaches it.
    if (auto* scheme = dynamic_cast<InputControllerBase*>(controller.Get())) scheme->LeaveEvents();
    if (auto* old = controllerObj.Get()) {
        old->SetActive(false);
        Engine::Runtime::Current().Destroy(*old);
    }
    controllerObj.Reset();
    controller = {};
}

void InputManager::ChangeControl(ControllerType type) {
    DropScheme();
    currentType = type;
    const Engine::ObjectTemplate* schemeTemplate = TemplateOf(type);
    if (!schemeTemplate) {
        Engine::Log::Error("No control scheme template for type " + std::to_string(static_cast<int>(type)));
        return;
    }
    // The run controller owns the control canvas; the manager's own reference stands in where
    // there is no run controller or it has no canvas.
    Engine::GameObject* canvas = nullptr;
    if (auto* run = Core::GameManager::Instance()) canvas = run->controllerCanvasObj.Get();
    if (!canvas) canvas = controllerCanvasObj.Get();
    Engine::GameObject& object = Engine::Instantiate(*schemeTemplate, canvas ? &canvas->transform() : nullptr);
    object.SetActive(true);
    controllerObj = &object;
    if (object.transform().ChildCount() > 0) {
        controller = object.transform().GetChild(0).gameObject().GetComponent<IInputController>();
    }
    IInputController* scheme = controller.Get();
    if (!scheme) {
        Engine::Log::Error("The control scheme object carries no scheme on its first child");
        return;
    }
    relay = scheme->UpdateInput().Subscribe(
        *this, [this](float h, float v, bool brake, bool handBrake) { UpdateInput.Invoke(h, v, brake, handBrake); });
}

void InputManager::ChangeCameraHeight(int view) { UpdateCameraHeight.Invoke(view); }

void InputManager::DisableController() {
    if (auto* object = controllerObj.Get()) object->SetActive(false);
}

void InputManager::EnableController() {
    if (auto* object = controllerObj.Get()) object->SetActive(true);
}

}  // namespace Zorvik::Input
