// Implemented by behaviours that want to know when a press began that may turn into a drag of this object.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
