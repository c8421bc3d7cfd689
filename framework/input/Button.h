// A touch button on a UI image: turns pointer presses, releases and exits into plain events. A
// screen's "click" is ButtonUp. Its look is left to an optional IButtonView on the same object.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "framework/input/IButtonView.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Input {

class Button : public Engine::Behaviour,
               public Engine::UI::IPointerDownHandler,
               public Engine::UI::IPointerExitHandler,
               public Engine::UI::IPointerUpHandler {
public:
    Engine::Ref<Engine::UI::Image> _inputArea;  // its hit-testing makes the button touchable
    Engine::Event<> ButtonDown;
    Engine::Event<> ButtonUp;
    Engine::Event<> ButtonExit;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    virtual void EnableInput();
    virtual void DisableInput();
    // Activate or deactivate the button's object.
    virtual void Show();
    virtual void Hide();

    // The set input area, else the object's own image (taken the first time).
    Engine::UI::Image* InputArea();
    bool Pressed() const { return _pressed; }
    bool Active() const { return _active; }

protected:
    void Awake() override;
    // Deactivated while held: the release will not come, so the press ends now.
    void OnDisable() override;
    void OnDestroy() override;
    void RefreshView();

    bool _active = true;                            // whether the button reacts
    bool _pressed = false;                          // held down by a pointer
    Utility::InterfaceRef<IButtonView> buttonView;  // the look, found on waking, or none
};

}  // namespace Quillfen::Input
