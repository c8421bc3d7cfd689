/*
 * Resolves a hit's references when asked, so callers must expect null once the collider, or for
 * the transform both references, no longer resolve.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody.Get()) return &body->transform();
    if (Collider* c = collider.Get()) return &c->transform();
    return nullptr;
}

}  // namespace Engine
