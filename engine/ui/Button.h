// The toolkit's push button: onClick when clicked (pressed and released on it, no drag) while
// interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code (keyboard submit, tests).
    void Press();
};

}  // namespace Engine::UI
