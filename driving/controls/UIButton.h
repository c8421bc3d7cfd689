// A plain click button that raises Clicked while clickable.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Zorvik::Input {

class UIButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    bool IsClickable() const { return isClickable; }
    void SetClickable(bool value) { isClickable = value; }
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    // Raises Clicked while clickable.
    void Clicking();

    Engine::Event<> Clicked;

protected:
    void Awake() override { isClickable = true; }

private:
    bool isClickable = false;  // true once awake
};

}  // namespace Zorvik::Input
