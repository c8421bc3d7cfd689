// A pointer-event hub on a screen object: raises its press, release, drag and end-of-drag as events, so a
// control scheme can listen to a widget it does not own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Zorvik::Input {

class PointerEventRelay : public Engine::Behaviour,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IPointerUpHandler,
                          public Engine::UI::IBeginDragHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IEndDragHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override { PointerDown.Invoke(eventData); }
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override { PointerUp.Invoke(eventData); }
    void OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) override {}
    void OnDrag(Engine::UI::PointerEventData& eventData) override { Drag.Invoke(eventData); }
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override { EndDrag.Invoke(eventData); }

    Engine::Event<Engine::UI::PointerEventData&> PointerDown;
    Engine::Event<Engine::UI::PointerEventData&> PointerUp;
    Engine::Event<Engine::UI::PointerEventData&> Drag;
    Engine::Event<Engine::UI::PointerEventData&> EndDrag;
};

}  // namespace Zorvik::Input
