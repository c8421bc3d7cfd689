#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr double kRadToDegD = 57.295779513082320876798;
// Below this cosine of the pitch, yaw and roll can no longer be told apart.
constexpr double kGimbalCos = 1e-6;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d + 0.0f;  // -0 reads as 0
}
}  // namespace

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = angleDegrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

// Sine and cosine of half the angle (degrees) of a rotation about a unit axis. A zero angle, the
// most common one, skips the library calls: sin(±0) is ±0 and cos(±0) is 1.
struct HalfAngle {
    float s, c;
};
HalfAngle HalfAngleOf(float angleDegrees) {
    const float half = angleDegrees * kDegToRad * 0.5f;
    if (half == 0.0f) return {half, 1.0f};
    return {std::sin(half), std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The axes are unit already, so AngleAxis's normalising is left out; a zero component
    // times the sine keeps its sign as AngleAxis gives it.
    const HalfAngle ax = HalfAngleOf(xDegrees), ay = HalfAngleOf(yDegrees), az = HalfAngleOf(zDegrees);
    const Quaternion qx{ax.s, 0.0f * ax.s, 0.0f * ax.s, ax.c};
    const Quaternion qy{0.0f * ay.s, ay.s, 0.0f * ay.s, ay.c};
    const Quaternion qz{0.0f * az.s, 0.0f * az.s, az.s, az.c};
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Worked in double: next to pitch +-90 yaw and roll come from tiny matrix entries, and float
    // rounding there would turn the read-back rotation visibly.
    const double n = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
    if (n < 1e-12) return {0.0f, 0.0f, 0.0f};
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Rotation matrix entries used by the Z-X-Y decomposition (row, column).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    // atan2 keeps the pitch accurate next to +-90, where asin of a value near 1 is not.
    const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw;
    double roll;
    if (cosPitch > kGimbalCos) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: pitch is +-90 and roll folds into yaw.
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {Wrap360(static_cast<float>(pitch * kRadToDegD)), Wrap360(static_cast<float>(yaw * kRadToDegD)),
            Wrap360(static_cast<float>(roll * kRadToDegD))};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // forward parallel to up: pick any perpendicular right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return Identity();
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return Lerp(a, b, t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Engine
