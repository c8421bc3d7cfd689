// 4x4 float matrix for poses and projections, column-major (m[column * 4 + row]) as OpenGL reads
// it. Points are column vectors: (A * B) * p applies B first.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion q);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
    // Perspective for a camera looking along +Z (left-handed view space): view depth near..far
    // maps to clip depth -1..1. fovY in degrees, aspect = width / height.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic box left..right, bottom..top, near..far (view depth along +Z) to clip space.
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float Get(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    void Set(int row, int column, float v) { m[static_cast<std::size_t>(column * 4 + row)] = v; }
    Vector3 GetColumn3(int column) const { return {Get(0, column), Get(1, column), Get(2, column)}; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (the bottom row is taken as 0 0 0 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;
    // Homogeneous result (x, y, z, w) of M * (p, 1).
    std::array<float, 4> MultiplyHomogeneous(Vector3 p) const;

    Matrix4x4 Transposed() const;
    // General inverse; the identity when the matrix is singular.
    Matrix4x4 Inverse() const;
};

// The box around bounds after an affine transform.
Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& transform);

}  // namespace Engine
