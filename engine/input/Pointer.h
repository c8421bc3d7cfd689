// One pointer (the mouse or one touching finger) as the input system sees it this frame, and the
// events that moved it. Positions are screen pixels with the origin at the bottom-left corner.
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class PointerKind { Mouse, Touch };

// Began: went down this frame; Moved / Stationary: held; Ended: went up this frame;
// Canceled: taken away by the system (window lost, finger left the device).
enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

inline constexpr int kMousePointerId = -1;  // touch fingers are numbered from 0

// One change of one pointer, in the order it happened within the frame.
struct PointerEvent {
    int id = kMousePointerId;  // kMousePointerId or the finger number
    PointerKind kind = PointerKind::Mouse;
    PointerPhase phase = PointerPhase::Moved;  // Moved also for a mouse moving with no button down
    Vector2 position{};                        // screen pixels, origin bottom-left
    int button = 0;                            // mouse button 0 left, 1 right, 2 middle (touch: 0)
};

// Where a pointer is and what it did this frame.
struct PointerState {
    int id = kMousePointerId;
    PointerKind kind = PointerKind::Mouse;
    PointerPhase phase = PointerPhase::Stationary;
    Vector2 position{};       // screen pixels, origin bottom-left
    Vector2 delta{};          // movement this frame (px)
    Vector2 pressPosition{};  // where the current press began (px)
    bool pressed = false;     // a finger touching, or any mouse button held
};

}  // namespace Engine
