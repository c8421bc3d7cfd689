/*
 * Press and drag both go through Follow, which turns the pointer position into axes and a knob
 * position; release goes through Reset, which clears both.
 */
#include "driving/controls/OnScreenJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Input {

void OnScreenJoystick::OnPointerDown(Engine::UI::PointerEventData& eventData) { Follow(eventData.position); }

void OnScreenJoystick::OnDrag(Engine::UI::PointerEventData& eventData) { Follow(eventData.position); }

void OnScreenJoystick::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) { Reset(); }

void OnScreenJoystick::Reset() {
    axes = {};
    if (auto* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
}

void OnScreenJoystick::Follow(Engine::Vector2 screen) {
    auto& base = Engine::UI::RectTransform::Of(gameObject());
    const std::optional<Engine::Vector2> local = base.ScreenToLocal(screen);
    // Without a local position, axes and knob stay as they were.
    if (!local) return;
    const Engine::UI::Rect rect = base.GetRect();
    // Offset from the middle of the base, in radii.
    const Engine::Vector2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Engine::Vector2 radius{rect.width * 0.5f, rect.height * 0.5f};
    // A base with no width or height would make the divisions below meaningless.
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    Engine::Vector2 offset{(local->x - middle.x) / radius.x, (local->y - middle.y) / radius.y};
    const float length = offset.Magnitude();
    // Keeps the offset inside the unit circle without changing its direction: (3, 4) has length 5
    // and becomes (0.6, 0.8).
    if (length > 1.0f) offset = offset / length;
    // Only the axes are zeroed in the dead zone; the knob below still follows the pointer.
    axes = length < deadZone ? Engine::Vector2{} : offset;
    if (auto* knob = handle.Get()) {
        knob->SetAnchoredPosition({offset.x * radius.x * handleRange, offset.y * radius.y * handleRange});
    }
}

}  // namespace Zorvik::Input
