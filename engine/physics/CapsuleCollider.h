// A capsule collider: a cylinder with hemispherical ends along one local axis.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, Vector3 center = {})
        : radius_(radius), height_(height), direction_(direction), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Full length including both ends (m, before scale); never shorter than two radii.
    float Height() const { return height_; }
    void SetHeight(float height);
    // Axis of the capsule: 0 = X, 1 = Y, 2 = Z (local).
    int Direction() const { return direction_; }
    void SetDirection(int direction);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(Vector3 lossyScale) const override;

private:
    // Scaled radius and cylinder length (m) at a world scale.
    void ScaledDimensions(Vector3 lossyScale, float& radius, float& cylinder) const;

    float radius_ = 0.5f;  // (m, before scale)
    float height_ = 2.0f;  // full length (m, before scale)
    int direction_ = 1;    // local axis index
    Vector3 center_{};     // centre in local space (m, before scale)
};

}  // namespace Engine
