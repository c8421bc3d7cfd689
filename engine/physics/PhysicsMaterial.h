// Surface of a collider: how much it grips and bounces. A contact uses the average of both sides.
#pragma once

namespace Engine {

struct PhysicsMaterial {
    float friction = 0.6f;    // Coulomb coefficient, 0 = ice
    float bounciness = 0.0f;  // restitution, 0 = no bounce .. 1 = keeps all normal speed
};

}  // namespace Engine
