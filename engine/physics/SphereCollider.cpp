/*
 * Derives both the Bullet sphere and its volume from one scaled radius, so the two agree; setters
 * store unscaled values before calling ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Signs are dropped: radius 0.5 at scale (1, -3, 2) gives 1.5. The floor keeps a zero radius or
// scale from producing a zero-size sphere.
float ScaledRadius(float radius, Vector3 scale) {
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::max(std::fabs(radius) * s, 1e-4f);
}

}  // namespace

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 lossyScale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(radius_, lossyScale));
}

float SphereCollider::Volume(Vector3 lossyScale) const {
    const float r = ScaledRadius(radius_, lossyScale);
    return 4.18879020f * r * r * r;
}

}  // namespace Engine
