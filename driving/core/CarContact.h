// Tells whether a collider or a contact belongs to the car: the collider's object or the object
// of the body it moves with carries the "Player" tag.
#pragma once

namespace Engine {
class Collider;
class GameObject;
struct Collision;
}  // namespace Engine

namespace Zorvik::Core {

class CarContact {
public:
    CarContact() = delete;

    static bool IsCar(const Engine::Collider& collider);
    static bool IsCar(const Engine::Collision& collision);
    // The car's root object (its body's object, else the collider's), or null when not the car.
    static Engine::GameObject* CarObject(const Engine::Collider& collider);
};

}  // namespace Zorvik::Core
