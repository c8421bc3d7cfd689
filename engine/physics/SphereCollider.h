// A sphere collider: radius and centre in the object's local space; scaled by the largest axis scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = {}) : radius_(radius), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(Vector3 lossyScale) const override;

private:
    float radius_ = 0.5f;  // (m, before scale)
    Vector3 center_{};     // centre in local space (m, before scale)
};

}  // namespace Engine
