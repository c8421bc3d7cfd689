#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kMinHalfExtent = 1e-4f;  // m; flat boxes still need some thickness
constexpr float kDefaultMargin = 0.04f;  // m, Bullet's rounding of convex shapes

Vector3 HalfExtents(Vector3 size, Vector3 scale) {
    return {std::max(std::fabs(size.x * scale.x) * 0.5f, kMinHalfExtent),
            std::max(std::fabs(size.y * scale.y) * 0.5f, kMinHalfExtent),
            std::max(std::fabs(size.z * scale.z) * 0.5f, kMinHalfExtent)};
}

}  // namespace

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 lossyScale) const {
    const Vector3 half = HalfExtents(size_, lossyScale);
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside the box: keep it smaller than the thinnest side.
    shape->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return shape;
}

float BoxCollider::Volume(Vector3 lossyScale) const {
    const Vector3 half = HalfExtents(size_, lossyScale);
    return 8.0f * half.x * half.y * half.z;
}

}  // namespace Engine
