/*
 * Keeps a copy of the press from pointer down to pointer up; while it exists, Update compares the
 * pointer's x with the rectangle's middle to set the side and the lit image.
 */
#include "driving/controls/ControlButtonHold.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Input {

void ControlButtonHold::Start() {
    auto& rect = Engine::UI::RectTransform::Of(gameObject());
    const Engine::Vector2 position = rect.AnchoredPosition();
    const Engine::Vector2 size = rect.GetRect().Size();
    const Engine::Vector2 pivot = rect.Pivot();
    // The anchored position is that of the pivot, so it is shifted to the middle: x 100, width 200
    // and pivot 0 give 100 + 0.5 * 200 = 200.
    center = {position.x - (pivot.x - 0.5f) * size.x, position.y - (pivot.y - 0.5f) * size.y, 0.0f};
}

void ControlButtonHold::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    ControlButton::OnPointerDown(eventData);
    pointerData = eventData;
}

void ControlButtonHold::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    ControlButton::OnPointerUp(eventData);
    pointerData.reset();
}

void ControlButtonHold::Update() {
    if (!pointerData) {
        horizontalPosition = 0;
        // Side 0 matches neither image, so both get the normal sprite.
        Show(0);
        return;
    }
    // The stored press follows the pointer as it moves.
    Engine::Vector2 screen = pointerData->position;
    // A pointer that is not found leaves the position stored at the press in use.
    if (const auto* pointer = Engine::Input::System().FindPointer(pointerData->pointerId)) screen = pointer->position;
    // A pointer exactly on the middle counts as right.
    horizontalPosition = screen.x < center.x ? -1 : 1;
    Show(horizontalPosition);
}

void ControlButtonHold::Show(int side) {
    if (auto* left = buttonImages[0].Get()) left->SetSprite(side == -1 ? activeSprite : normalSprite);
    if (auto* right = buttonImages[1].Get()) right->SetSprite(side == 1 ? activeSprite : normalSprite);
}

}  // namespace Zorvik::Input
