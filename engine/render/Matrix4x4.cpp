/*
 * Builds pose and projection matrices, combines and inverts them, and carries points, directions
 * and boxes through them. The builders start from the default matrix, the identity, and set just
 * the entries they need; Perspective clears it first. Poses go with MultiplyPoint3x4, which
 * ignores the bottom row, while projections need MultiplyPoint or MultiplyHomogeneous, since their
 * w matters.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.Set(0, 3, t.x);
    r.Set(1, 3, t.y);
    r.Set(2, 3, t.z);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.Set(0, 0, s.x);
    r.Set(1, 1, s.y);
    r.Set(2, 2, s.z);
    return r;
}

// Expects a unit quaternion, as nothing is normalised here; another length would distort the
// result. A quarter turn about Y (y = w = 0.7071) puts 1 at row 0, column 2 and -1 at row 2,
// column 0, so +Z turns to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r.Set(0, 0, 1 - 2 * (y * y + z * z));
    r.Set(0, 1, 2 * (x * y - z * w));
    r.Set(0, 2, 2 * (x * z + y * w));
    r.Set(1, 0, 2 * (x * y + z * w));
    r.Set(1, 1, 1 - 2 * (x * x + z * z));
    r.Set(1, 2, 2 * (y * z - x * w));
    r.Set(2, 0, 2 * (x * z - y * w));
    r.Set(2, 1, 2 * (y * z + x * w));
    r.Set(2, 2, 1 - 2 * (x * x + y * y));
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts
        // before rotation, along the object's own axes. The translation is written afterwards and
        // stays unscaled.
        r.Set(row, 0, r.Get(row, 0) * s.x);
        r.Set(row, 1, r.Get(row, 1) * s.y);
        r.Set(row, 2, r.Get(row, 2) * s.z);
    }
    r.Set(0, 3, t.x);
    r.Set(1, 3, t.y);
    r.Set(2, 3, t.z);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Cotangent of half the angle: 90 degrees gives 1, so a point as high as it is deep lands on
    // the top edge.
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    // The identity's 1 in the last corner must go, or w would be depth plus one.
    r.m.fill(0.0f);
    r.Set(0, 0, f / aspect);
    r.Set(1, 1, f);
    // With near 1 and far 3 these two entries are 2 and -3: depth 1 gives -1 / 1 = -1, and depth 3
    // gives 3 / 3 = 1. The planes must differ, or this divides by zero.
    r.Set(2, 2, (farPlane + nearPlane) / (farPlane - nearPlane));
    r.Set(2, 3, -2.0f * farPlane * nearPlane / (farPlane - nearPlane));
    // Copies view depth into w, so the later divide shrinks distant things.
    r.Set(3, 2, 1.0f);
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    r.Set(0, 0, 2.0f / (right - left));
    r.Set(1, 1, 2.0f / (top - bottom));
    r.Set(2, 2, 2.0f / (farPlane - nearPlane));
    r.Set(0, 3, -(right + left) / (right - left));
    r.Set(1, 3, -(top + bottom) / (top - bottom));
    r.Set(2, 3, -(farPlane + nearPlane) / (farPlane - nearPlane));
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += Get(row, k) * o.Get(k, c);
            r.Set(row, c, sum);
        }
    }
    return r;
}

std::array<float, 4> Matrix4x4::MultiplyHomogeneous(Vector3 p) const {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row) {
        out[static_cast<std::size_t>(row)] = Get(row, 0) * p.x + Get(row, 1) * p.y + Get(row, 2) * p.z + Get(row, 3);
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const auto h = MultiplyHomogeneous(p);
    // A zero w, as for a point level with a perspective camera, has no projected position;
    // dividing by 1 keeps the result finite.
    const float w = h[3] != 0.0f ? h[3] : 1.0f;
    return {h[0] / w, h[1] / w, h[2] / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
            Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
            Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Leaves out the translation column, and the result isn't normalised, so a scaled matrix changes
// its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z, Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) r.Set(row, c, Get(c, row));
    }
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion (the classic MESA gluInvertMatrix layout, column-major).
    const auto& a = m;
    std::array<float, 16> inv{};
    // Each entry is a signed 3x3 determinant already stored in its transposed place, so only the
    // division by the determinant remains.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The first column times the first row of cofactors reuses the work above.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, so tiny scales count as singular too: a uniform 1e-7 has determinant
    // 1e-21 and gives the identity.
    if (std::fabs(det) < 1e-20f) return Identity();
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& t) {
    Bounds r;
    r.center = t.MultiplyPoint3x4(bounds.center);
    const float e[3] = {bounds.extents.x, bounds.extents.y, bounds.extents.z};
    float out[3] = {0, 0, 0};
    for (int row = 0; row < 3; ++row) {
        // Absolute values make each axis add its full reach whatever its sign. Extents (2, 1, 1)
        // turned 90 degrees about Y become (1, 1, 2); at angles between, the box grows beyond a
        // tight fit.
        for (int c = 0; c < 3; ++c) out[row] += std::fabs(t.Get(row, c)) * e[c];
    }
    r.extents = {out[0], out[1], out[2]};
    return r;
}

}  // namespace Engine
