// A hold button of the on-screen controls: IsClicking is true from the press until the pointer
// goes up, wherever it is released. The schemes read it every frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "framework/input/IButtonView.h"
#include "framework/utility/InterfaceRef.h"

namespace Zorvik::Input {

class ControlButton : public Engine::Behaviour,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler {
public:
    bool IsClicking() const { return isClicking; }
    void SetIsClicking(bool value) { isClicking = value; }
    // Sets the flag directly.
    void Clicking(bool clicking) { isClicking = clicking; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    Quillfen::Utility::InterfaceRef<Quillfen::Input::IButtonView> buttonView;  // the look, or none

protected:
    void Awake() override;
    // A button switched off while held never hears its pointer go up: it lets go at once, or the
    // car would drive itself on the next run.
    void OnDisable() override;

private:
    bool isClicking = false;  // held down by a pointer
};

}  // namespace Zorvik::Input
