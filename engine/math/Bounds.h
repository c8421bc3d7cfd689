// Axis-aligned box (centre and half-size in metres): the space a mesh, renderer or collider occupies.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center{};   // (m)
    Vector3 extents{};  // half the size along each axis (m), never negative

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
