// An on/off control that flips on the press (not the release). ValueChanged is raised on every
// flip and on every SetValue, also when the value stays the same.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "framework/input/IToggleButtonView.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Input {

class ToggleButton : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
public:
    bool Value = false;  // on or off; may be preset by the template
    Engine::Event<bool> ValueChanged;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void SetValue(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowValue();

    Utility::InterfaceRef<IToggleButtonView> buttonView;  // the look, found on waking, or none
};

}  // namespace Quillfen::Input
