// A half-line from an origin along a unit direction: what a screen point sees through a camera.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin{};            // (m)
    Vector3 direction{0, 0, 1};  // unit length

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
