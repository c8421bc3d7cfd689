// A city monument as an obstacle: touching it with the car costs 5 s, at most once a second.
#pragma once

#include "driving/course/IHittable.h"
#include "engine/core/Behaviour.h"

namespace Zorvik::Core {

class Monuments : public Engine::Behaviour, public IHittable {
public:
    int Point() const override { return hitPoint; }
    // 5 s on the clock unless charged less than a second ago.
    void OnHit() override;
    float Timer() const { return timer; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    static constexpr int hitPoint = 5;       // seconds a hit costs (s)
    static constexpr float timerVal = 1.0f;  // cooldown after a charged hit (s)

protected:
    void Update() override;

private:
    float timer = 0.0f;  // cooldown left (s)
};

}  // namespace Zorvik::Core
