// Implemented by behaviours that want to know when a drag of this object began (the pointer moved past the threshold).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
