// Three-component float vector: positions (m), directions and velocities (m/s) in game space
// (left-handed, Y up, Z forward, X right).
#pragma once

#include <cmath>

namespace Engine {

// Supplies by-value vector arithmetic and the geometry helpers built on it, which Quaternion also
// uses to rotate vectors. The helpers are static and stack on a few primitives: ProjectOnPlane
// subtracts what Project finds, and SignedAngle puts a sign on Angle. Helpers that divide by a
// length rule out a zero one first, while operator/ divides unchecked, so a zero divisor there
// gives infinities or NaN.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison of the three components with no tolerance, so results that differ only by
    // rounding compare unequal.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero for vectors too short to normalise.
    Vector3 Normalized() const {
        const float m = Magnitude();
        // The result has length 1 or is exactly zero, so a caller that needs a direction has to
        // handle zero. A NaN length fails the comparison and gives zero too.
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Interpolation with t clamped to 0..1.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    // t outside 0..1 extrapolates along the line: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 d = target - current;
        const float m = d.Magnitude();
        // Returns target itself, so the last step lands on it without rounding error or overshoot.
        // The zero test matters for a negative maxDelta, where the first test fails and d / m
        // would be 0 / 0. From 0 towards 10 with maxDelta 3 the result is 3.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sq = onNormal.SqrMagnitude();
        // Dividing by the squared length lets onNormal have any length: v (3,4,0) on (2,0,0) gives
        // 6 / 4 = 1.5, hence (3,0,0). A near-zero onNormal gives zero, which makes ProjectOnPlane
        // return v unchanged.
        return sq < 1e-12f ? Zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle between two vectors (degrees).
    static float Angle(Vector3 a, Vector3 b) {
        const float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float c = Dot(a, b) / denom;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29577951308232f;
    }
    // Angle from `from` to `to` (degrees, -180..180), signed like a rotation about axis: turning
    // Forward to Right about Up is +90, as a yaw of +90 does.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        const float angle = Angle(from, to);
        // Forward to Left about Up has the cross product (0,-1,0), so the result is -90. Opposite
        // vectors have a zero cross product and count as +180.
        return Dot(axis, Cross(from, to)) >= 0.0f ? angle : -angle;
    }
    // v shortened to maxLength (m) when longer; direction kept.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sq = v.SqrMagnitude();
        if (sq <= maxLength * maxLength) return v;
        // Reached only when sq exceeds a square, so the root is not zero. (3,4,0) limited to 2 is
        // scaled by 2 / 5 to (1.2,1.6,0).
        return v * (maxLength / std::sqrt(sq));
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace Engine
