// Implemented by behaviours that want to know when the drag of this object ended.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
