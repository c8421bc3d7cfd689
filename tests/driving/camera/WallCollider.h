// Adds a box collider to an object. Kept in its own file: the physics and render headers each
// declare a Bounds type and cannot meet in one translation unit.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace CameraTests {
void AddBoxCollider(Engine::GameObject& object, Engine::Vector3 size);
}
