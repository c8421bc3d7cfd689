/*
 * Both IsCar overloads rest on CarObject, which looks for the tag on the collider and on its
 * body's object.
 */
#include "driving/core/CarContact.h"

#include "driving/core/GameLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Zorvik::Core {

Engine::GameObject* CarContact::CarObject(const Engine::Collider& collider) {
    Engine::Rigidbody* body = collider.AttachedRigidbody();
    Engine::GameObject& root = body ? body->gameObject() : collider.gameObject();
    // One tag is enough, but the root is returned: an untagged collider on a tagged body yields
    // the body's object.
    if (collider.CompareTag(GameLayers::Tags::Player) || root.CompareTag(GameLayers::Tags::Player)) return &root;
    return nullptr;
}

bool CarContact::IsCar(const Engine::Collider& collider) { return CarObject(collider) != nullptr; }

bool CarContact::IsCar(const Engine::Collision& collision) {
    // The collision's own tag decides first, even if its collider reference is null.
    if (collision.tag == GameLayers::Tags::Player) return true;
    const Engine::Collider* other = collision.collider.Get();
    return other && IsCar(*other);
}

}  // namespace Zorvik::Core
