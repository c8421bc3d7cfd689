// A 2D affine map from an element's own space to screen px: origin plus two axis vectors.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace Engine::UI {

struct Affine2D {
    Vector2 origin;       // image of (0, 0)
    Vector2 axisX{1, 0};  // image of a unit step along x
    Vector2 axisY{0, 1};  // image of a unit step along y

    constexpr Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    // The inverse map; empty when the map is degenerate (zero scale).
    std::optional<Vector2> Inverse(Vector2 q) const {
        const float det = axisX.x * axisY.y - axisX.y * axisY.x;
        if (det == 0.0f) return std::nullopt;
        const Vector2 d = q - origin;
        return Vector2{(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    }
    // True when the map neither rotates nor shears (clip rectangles stay rectangles).
    constexpr bool AxisAligned() const { return axisX.y == 0.0f && axisY.x == 0.0f; }
};

}  // namespace Engine::UI
