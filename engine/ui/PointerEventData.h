// What a pointer handler learns about one pointer (the mouse or one finger): where it is, where it
// was pressed, what it pressed and whether it is being dragged.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine::UI {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEventData {
    int pointerId = 0;                    // EventSystem::kMouseId, or a finger's id
    Vector2 position;                     // screen px, origin at the bottom left
    Vector2 delta;                        // movement since the last event (px)
    Vector2 pressPosition;                // where the press began (px)
    Vector2 scrollDelta;                  // wheel steps (y > 0: away from the player)
    bool dragging = false;                // a drag began during this press
    bool eligibleForClick = false;        // a release now would click
    bool useDragThreshold = true;         // false: a drag begins with the first movement
    int clickCount = 0;                   // presses in quick succession
    double clickTime = 0.0;               // real time of the last press (s)
    Ref<GameObject> pointerEnter;         // the hit object the pointer is over
    Ref<GameObject> pointerPress;         // the object that took the press
    Ref<GameObject> rawPointerPress;      // the hit object under the press
    Ref<GameObject> pointerClick;         // the object that would take the click
    Ref<GameObject> pointerDrag;          // the object that takes the drag
    RaycastResult pointerCurrentRaycast;  // what is under the pointer now
    RaycastResult pointerPressRaycast;    // what was under it at the press
    bool used = false;                    // a handler may mark the event as dealt with
};

}  // namespace Engine::UI
