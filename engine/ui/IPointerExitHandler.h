// Implemented by behaviours that want to know when the pointer left this object (and its children).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
