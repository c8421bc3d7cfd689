/*
 * Turns radius, full height and axis into a Bullet capsule and its volume, both from one scaling
 * step so that they agree; setters only store a value and flag the shape for rebuilding.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::ScaledDimensions(Vector3 lossyScale, float& radius, float& cylinder) const {
    const float s[3] = {std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    const int axis = std::clamp(direction_, 0, 2);
    // The cross-section stays round, so the larger sideways scale wins: radius 0.5 and height 2
    // along Y at scale (1, 2, 3) give radius 1.5 and cylinder 4 - 3 = 1.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    radius = std::max(std::fabs(radius_) * across, 1e-4f);
    // Bullet takes the length without the caps; a height under two radii leaves 0, a sphere.
    cylinder = std::max(std::fabs(height_) * s[axis] - 2.0f * radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 lossyScale) const {
    float radius = 0, cylinder = 0;
    ScaledDimensions(lossyScale, radius, cylinder);
    switch (std::clamp(direction_, 0, 2)) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

float CapsuleCollider::Volume(Vector3 lossyScale) const {
    float radius = 0, cylinder = 0;
    ScaledDimensions(lossyScale, radius, cylinder);
    // The two end caps together make one sphere.
    return 3.14159265f * radius * radius * (cylinder + 4.0f / 3.0f * radius);
}

}  // namespace Engine
