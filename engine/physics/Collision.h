// What a collision callback is told about the other side of a contact.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;              // the other collider
    Ref<Rigidbody> rigidbody;            // the other collider's body, empty for static colliders
    Ref<GameObject> gameObject;          // the other collider's object
    std::string tag;                     // that object's tag when the contact was found
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity;            // other side's velocity minus this side's, before the step (m/s)
    Vector3 impulse;                     // total impulse the solver applied to this side this step (N·s)

    // The other body's transform when it has a body, else the other collider's.
    Transform* transform() const;
};

}  // namespace Engine
