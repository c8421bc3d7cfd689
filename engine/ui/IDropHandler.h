// Implemented by behaviours that want to know when a drag was released over this object.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
