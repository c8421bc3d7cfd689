// The result of a ray cast that hit a collider.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;             // world position of the hit (m)
    Vector3 normal;            // unit surface normal at the hit, facing the ray's origin side
    float distance = 0.0f;     // from the ray's origin to the hit (m)
    Ref<Collider> collider;    // the collider hit
    Ref<Rigidbody> rigidbody;  // its body, empty for static colliders

    GameObject* gameObject() const;  // the hit collider's object
    // The hit body's transform when it has a body, else the collider's.
    Transform* transform() const;
};

}  // namespace Engine
