// A one-shot button: a click raises Clicked once, then the button hides and stops being clickable
// until SetToggle(true).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Zorvik::Input {

class ToggleButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    bool IsClickable() const { return isClickable; }
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    // Raises Clicked when clickable, then hides the button.
    void Clicking();
    // Sets the clickable flag and shows or hides the object.
    void SetToggle(bool active);

    Engine::Event<> Clicked;

private:
    bool isClickable = true;  // reacts to a click
};

}  // namespace Zorvik::Input
