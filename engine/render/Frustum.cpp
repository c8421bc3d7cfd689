/*
 * Derives six clip planes from a view-projection matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

Frustum::Frustum(const Matrix4x4& vp) {
    // Rows of the view-projection combined: left, right, bottom, top, near, far.
    const auto row = [&](int r) {
        return std::array<float, 4>{vp.Get(r, 0), vp.Get(r, 1), vp.Get(r, 2), vp.Get(r, 3)};
    };
    const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        planes_[0][k] = r3[k] + r0[k];
        planes_[1][k] = r3[k] - r0[k];
        planes_[2][k] = r3[k] + r1[k];
        planes_[3][k] = r3[k] - r1[k];
        // Near and far follow OpenGL's clip range, -w <= z <= w.
        planes_[4][k] = r3[k] + r2[k];
        planes_[5][k] = r3[k] - r2[k];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const auto& p : planes_) {
        const float distance = p[0] * box.center.x + p[1] * box.center.y + p[2] * box.center.z + p[3];
        // The box's half-size along the plane normal. Planes aren't normalised, which is fine as
        // only the sign counts: distance -2 with reach 1 is outside, with reach 2 it is kept.
        const float reach =
            std::fabs(p[0]) * box.extents.x + std::fabs(p[1]) * box.extents.y + std::fabs(p[2]) * box.extents.z;
        if (distance + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace Engine
