// Where a wheel touches the ground and how its tyre slips there, from the last fixed step.
//
// Slip definitions (they decide when the game sees a drift):
// - forwardSlip = (ground speed − wheel surface speed) / max(|ground speed|, 0.5 m/s), where ground
//   speed is the contact patch's speed along forwardDir and surface speed is rpm-derived ω × radius
//   (both m/s, relative to the ground body). Positive while braking (the wheel turns slower than the
//   ground passes: 1 = locked), negative while accelerating (wheel spin). Dimensionless.
// - sidewaysSlip = atan2(lateral speed, max(|ground speed|, 0.5 m/s)): the slip angle in radians,
//   positive while the patch slides towards sidewaysDir (to the wheel's right). The floor keeps a car
//   at rest from reading full slip out of numerical noise; above 0.5 m/s it is the plain slip angle.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

struct WheelHit {
    Vector3 point;              // contact point on the ground (m)
    Vector3 normal;             // unit ground normal
    Vector3 forwardDir;         // unit rolling direction on the ground plane (steer applied)
    Vector3 sidewaysDir;        // unit direction to the wheel's right on the ground plane
    float force = 0.0f;         // suspension force pressing the tyre on the ground (N)
    float forwardSlip = 0.0f;   // see above (dimensionless)
    float sidewaysSlip = 0.0f;  // see above (rad)
    Ref<Collider> collider;     // the ground hit
};

}  // namespace Engine
