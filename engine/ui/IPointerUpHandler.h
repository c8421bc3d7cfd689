// Implemented by behaviours that want to know when the press this object took ended, wherever the pointer is now.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
