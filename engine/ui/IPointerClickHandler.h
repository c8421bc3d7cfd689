// Implemented by behaviours that want to know when pressed and released on this object without a drag.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
