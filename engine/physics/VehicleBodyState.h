// The body a set of wheels pushes, as the tyre solver sees it at the start of a fixed step.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct VehicleBodyState {
    float inverseMass = 0.0f;       // 1/kg
    Vector3 linearFactor{1, 1, 1};  // 0 on frozen position axes
    Vector3 inverseInertia[3];      // rows of the world inverse inertia tensor (1/(kg·m²)), frozen axes applied
    Vector3 velocity;               // of the centre of mass (m/s)
    Vector3 angularVelocity;        // rad/s
    Vector3 acceleration;           // from every force but the tyres' (m/s²)
    Vector3 angularAcceleration;    // from every torque but the tyres' (rad/s²)
};

}  // namespace Engine
