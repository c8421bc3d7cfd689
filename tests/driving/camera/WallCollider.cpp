/*
 * Attaches a box collider of a given size, keeping the physics include out of callers.
 */
#include "tests/driving/camera/WallCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace CameraTests {
void AddBoxCollider(Engine::GameObject& object, Engine::Vector3 size) {
    object.AddComponent<Engine::BoxCollider>(size);
}
}  // namespace CameraTests
