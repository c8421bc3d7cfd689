// The six planes of a camera's view volume, for skipping what it cannot see.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/render/Matrix4x4.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;

private:
    std::array<std::array<float, 4>, 6> planes_{};  // a x + b y + c z + d >= 0 inside
};

}  // namespace Engine
