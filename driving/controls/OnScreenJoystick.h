// An on-screen joystick: a round base and a handle dragged inside it; reports the handle's offset
// as two axes in -1..1 and springs back to the centre when released or reset.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {
class RectTransform;
}

namespace Zorvik::Input {

class OnScreenJoystick : public Engine::Behaviour,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IPointerUpHandler {
public:
    float Horizontal() const { return axes.x; }
    float Vertical() const { return axes.y; }
    Engine::Vector2 Direction() const { return axes; }
    // Axes zeroed and the handle centred.
    void Reset();

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    Engine::Ref<Engine::UI::RectTransform> handle;  // the knob, a child of this base
    float handleRange = 1.0f;                       // how far the knob travels, in base radii
    float deadZone = 0.05f;                         // offsets below this share of the radius read as 0

protected:
    // Switched off while held: the release will not come, so the stick centres now.
    void OnDisable() override { Reset(); }

private:
    void Follow(Engine::Vector2 screen);

    Engine::Vector2 axes{};  // -1..1 each; magnitude at most 1
};

}  // namespace Zorvik::Input
