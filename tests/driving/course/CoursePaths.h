// Points a scripted car drives through to pass a cone: its pass line runs from the cone to its
// left, and the car counts when it crosses that line moving the cone's way.
#pragma once

#include <cmath>
#include <deque>

#include "driving/course/IConeTransfrom.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Testing {

struct ConePass {
    Engine::Vector3 before;  // on the required side, short of the line (m)
    Engine::Vector3 on;      // on the line, where the road guide stands (m)
    Engine::Vector3 after;   // beyond the line (m)
    Engine::Vector3 travel;  // the direction that counts
};

inline ConePass PassOf(const Core::IConeTransfrom& cone, float side = -3.0f, float reach = 6.0f) {
    const Engine::Vector3 forward = cone.startTransformForward();
    const Engine::Vector3 travel = cone.IsClockwise() ? forward : -forward;
    Engine::Vector3 on = cone.position() + cone.startTransformRight() * side;
    on.y = 0.0f;
    return {on - travel * reach, on, on + travel * reach, travel};
}

// The same pass on the cone's other side (where no line runs).
inline ConePass WrongSideOf(const Core::IConeTransfrom& cone) { return PassOf(cone, 3.0f); }

inline float YawOf(Engine::Vector3 direction) { return std::atan2(direction.x, direction.z) * 57.29578f; }

}  // namespace Zorvik::Testing
