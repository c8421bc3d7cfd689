// One wheel of a vehicle as the tyre solver sees it during one fixed step (world space).
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace Engine {

struct TyreContact {
    // Set before solving.
    bool grounded = false;
    Vector3 forward;                   // unit rolling direction on the ground plane
    Vector3 sideways;                  // unit, to the wheel's right on the ground plane
    Vector3 lever;                     // force application point − body centre of mass (m)
    Vector3 groundVelocity;            // velocity of the ground under the contact (m/s)
    float load = 0.0f;                 // normal force on the tyre (N)
    float radius = 0.5f;               // m
    float inertia = 1.0f;              // spin inertia about the axle (kg·m²)
    float motorTorque = 0.0f;          // N·m, positive drives forward
    float brakeTorque = 0.0f;          // N·m, magnitude
    float dampingRate = 0.0f;          // N·m·s/rad
    WheelFrictionCurve forwardCurve;   // against forward slip, stiffness included
    WheelFrictionCurve sidewaysCurve;  // against sideways slip (rad), stiffness included

    // In and out.
    float spin = 0.0f;  // rad/s, positive rolling forward

    // Out.
    float forwardImpulse = 0.0f;   // along forward over the fixed step (N·s)
    float sidewaysImpulse = 0.0f;  // along sideways over the fixed step (N·s)
    float forwardSlip = 0.0f;      // see WheelHit.h
    float sidewaysSlip = 0.0f;     // rad, see WheelHit.h
};

}  // namespace Engine
