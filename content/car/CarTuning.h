// The physical set-up of one car variant: body, wheels, suspension, tyres, centre of mass and the
// camera's look-at point. Plain values; the car template builds the car from them. Car space has
// its origin on the ground between the wheels when the car rests on its springs.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace Zorvik::Content {

struct CarTuning {
    float mass = 800.0f;                               // body mass (kg)
    float drag = 0.0f;                                 // linear drag (1/s)
    float angularDrag = 0.05f;                         // angular drag (1/s)
    Engine::Vector3 bodySize{1.7f, 0.5f, 3.9f};        // body collider (m)
    Engine::Vector3 bodyCenter{0.0f, 0.45f, 0.0f};     // its centre, car space (m)
    Engine::Vector3 cabinSize{1.4f, 0.38f, 1.9f};      // cabin collider (m)
    Engine::Vector3 cabinCenter{0.0f, 0.89f, -0.25f};  // its centre, car space (m)
    Engine::Vector3 centerOfMass{0.0f, 0.3f, 0.0f};    // the COM marker, car space (m)
    Engine::Vector3 cameraLookAt{0.0f, 1.0f, 0.6f};    // what the bird's-eye camera looks at (m)

    float frontAxle = 1.25f;          // front wheel centres ahead of the car's origin (m)
    float rearAxle = -1.25f;          // rear wheel centres, negative is behind (m)
    float halfTrack = 0.78f;          // wheel centres either side of the middle (m)
    float wheelRadius = 0.19f;        // m
    float wheelWidth = 0.2f;          // visible tyre width (m)
    float suspensionDistance = 0.2f;  // full travel (m)

    // Top of the suspension travel, where the wheel's ray starts, above the ground at rest (m).
    float WheelTop() const { return wheelRadius + frontSpring.targetPosition * suspensionDistance; }
    Engine::JointSpring frontSpring{35000.0f, 3500.0f, 0.5f};
    Engine::JointSpring rearSpring{35000.0f, 3500.0f, 0.5f};
    float forceAppPointDistance = 0.1f;  // tyre forces act this far above the contact (m)
    // Curve shapes; the wheels set the stiffness themselves every step.
    Engine::WheelFrictionCurve frontForwardFriction{1.0f, 1.3f, 2.5f, 1.2f, 1.0f};
    Engine::WheelFrictionCurve rearForwardFriction{1.0f, 1.2f, 2.5f, 1.1f, 1.0f};
    Engine::WheelFrictionCurve frontSidewaysFriction{0.3f, 1.0f, 0.7f, 0.85f, 1.0f};
    Engine::WheelFrictionCurve rearSidewaysFriction{0.1f, 1.0f, 0.3f, 0.8f, 1.0f};
};

}  // namespace Zorvik::Content
