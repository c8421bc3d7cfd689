// One option of a radio group: numbered by the group, shows its state, raises RadioPressed with
// its index when clicked.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "framework/input/IToggleButtonView.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Input {

class RadioToggleButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    Engine::Event<int> RadioPressed;

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    bool Value() const { return value; }
    void SetState(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowValue();

    int index = 0;                                        // position in its group
    bool value = false;                                   // chosen
    Utility::InterfaceRef<IToggleButtonView> buttonView;  // the look, found on waking, or none
};

}  // namespace Quillfen::Input
