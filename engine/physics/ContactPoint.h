// One point where two colliders touch, seen from the collider receiving the callback.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

struct ContactPoint {
    Vector3 point;               // world position of the contact (m)
    Vector3 normal;              // unit, pointing from the other collider towards this one
    float separation = 0.0f;     // distance between the surfaces (m), negative while penetrating
    Ref<Collider> thisCollider;  // the receiving side
    Ref<Collider> otherCollider;
};

}  // namespace Engine
