// Implemented by behaviours that want to know when the pointer moved during a drag of this object.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
