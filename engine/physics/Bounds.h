// Axis-aligned box in world space (m), as a centre and half sizes.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;   // middle of the box (m)
    Vector3 extents;  // half the size along each axis (m)

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

}  // namespace Engine
