// Implemented by behaviours that want to know when a press began on this object (the nearest handler above the hit).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
