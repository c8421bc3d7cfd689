// The driving scene's controls: creates the chosen control scheme on the control canvas, relays
// its four values to the car, re-creates it when the game settings change, and carries the camera
// view choice to the follow camera. One per scene, reached through Instance().
#pragma once

#include <memory>

#include "driving/input/IInputController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "framework/utility/InterfaceRef.h"
#include "localdata/ControllerType.h"

namespace Zorvik::Input {

class InputManager : public Engine::Behaviour {
public:
    static InputManager* Instance() { return instance.Get(); }

    // The scheme to apply for a stored choice: without a touch screen the keyboard.
    ControllerType EffectiveType(ControllerType stored) const;
    // Replaces the current scheme with a new one of type (logged and left empty when the scene
    // has no template for it).
    void ChangeControl(ControllerType type);
    // Re-applies the stored scheme and the stored camera view.
    void OnSettingChanged();
    void ChangeCameraHeight(int view);
    void DisableController();
    void EnableController();

    // The current scheme, or null.
    IInputController* Controller() const { return controller.Get(); }
    Engine::GameObject* ControllerObject() const { return controllerObj.Get(); }
    ControllerType CurrentType() const { return currentType; }

    // Scene settings: one template per scheme; the root's first child carries the scheme.
    std::shared_ptr<const Engine::ObjectTemplate> keyboardTemplate;
    std::shared_ptr<const Engine::ObjectTemplate> dPadTemplate;
    std::shared_ptr<const Engine::ObjectTemplate> joystickTemplate;
    std::shared_ptr<const Engine::ObjectTemplate> acceleratorTemplate;
    std::shared_ptr<const Engine::ObjectTemplate> steeringWheelTemplate;
    // The control canvas the scheme object is built under when the run controller has none (the
    // run controller's controllerCanvasObj comes first); neither: the scene root.
    Engine::Ref<Engine::GameObject> controllerCanvasObj;

    InputEvent UpdateInput;                 // the current scheme's values, relayed
    Engine::Event<int> UpdateCameraHeight;  // the camera view (CameraType value)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const Engine::ObjectTemplate* TemplateOf(ControllerType type) const;
    void DropScheme();

    Quillfen::Utility::InterfaceRef<IInputController> controller;  // the current scheme
    Engine::Ref<Engine::GameObject> controllerObj;                 // the current scheme object
    ControllerType currentType = ControllerType::Keyboard;
    Engine::Connection relay;            // to the current scheme's UpdateInput
    Engine::Connection settingsChanged;  // to Game.GameSettingChanged

    inline static Engine::Ref<InputManager> instance;
};

}  // namespace Zorvik::Input
