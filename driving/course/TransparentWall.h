// A wall beside the course: costs 5 s when the car touches it (at most once a second) and turns
// see-through while the follow camera looks at the car through it.
#pragma once

#include <memory>

#include "driving/course/IHittable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Zorvik::Core {

class TransparentWall : public Engine::Behaviour, public IHittable {
public:
    int Point() const override { return hitPoint; }
    void OnHit() override;
    // See-through (alpha 0) / back to its own colour.
    void EnableTransparent();
    void DisableTransparent();
    float Timer() const { return timer; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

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
};

}  // namespace Zorvik::Core
