// Suspension spring of a wheel: stiffness, damping and the travel it rests at.
#pragma once

namespace Engine {

struct JointSpring {
    float spring = 35000.0f;      // stiffness (N/m)
    float damper = 4500.0f;       // damping (N·s/m)
    float targetPosition = 0.5f;  // rest point along the travel: 0 fully compressed, 1 fully extended
};

}  // namespace Engine
