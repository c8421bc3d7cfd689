// A wall beside the course: costs 5 s when the car touches it (at most once a second) and turns
// see-through while the follow camera looks at the car through it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "driving/course/IHittable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Collider;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Zorvik::Core {

class TransparentWalls;

class TransparentWall : public Engine::Behaviour, public IHittable {
public:
    // Listed in the runtime's TransparentWalls for as long as it exists.
    TransparentWall();
    ~TransparentWall() override;
    TransparentWall(const TransparentWall&) = delete;
    TransparentWall& operator=(const TransparentWall&) = delete;

    int Point() const override { return hitPoint; }
    void OnHit() override;
    // See-through (alpha 0) / back to its own colour.
    void EnableTransparent();
    void DisableTransparent();
    float Timer() const { return timer; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    // The colliders on the wall's own object, those being destroyed too: what a ray has to hit
    // for this wall to be seen.
    const std::vector<Engine::Collider*>& Colliders();

    static constexpr int hitPoint = 5;       // seconds a hit costs (s)
    static constexpr float timerVal = 1.0f;  // cooldown after a charged hit (s)

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::MeshRenderer> renderer;  // its renderer
    Engine::Color originalColor;                 // its material's colour at start
    Engine::Color transparentColor;              // the same with alpha 0
    std::shared_ptr<Engine::Material> mat;       // its own material instance
    float timer = 0.0f;                          // cooldown left (s)
    TransparentWalls* walls_;                    // the list it is in
    std::vector<Engine::Collider*> colliders_;   // see Colliders
    std::uint64_t collidersSeen_ = 0;            // the object's components version colliders_ is of
    bool collidersKnown_ = false;
};

}  // namespace Zorvik::Core
