// Implemented by behaviours that want to know when the wheel turned over this object.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
