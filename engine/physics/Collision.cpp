/*
 * Resolves both references at call time, so the result is null when neither yields an object.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Transform* Collision::transform() const {
    if (Rigidbody* body = rigidbody.Get()) return &body->transform();
    if (Collider* c = collider.Get()) return &c->transform();
    return nullptr;
}

}  // namespace Engine
