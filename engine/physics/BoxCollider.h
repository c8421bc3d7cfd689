// A box collider: size and centre in the object's local space, scaled by its transform.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = {}) : size_(size), center_(center) {}

    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    float Volume(Vector3 lossyScale) const override;

private:
    Vector3 size_{1, 1, 1};  // full size along the local axes (m, before scale)
    Vector3 center_{};       // centre in local space (m, before scale)
};

}  // namespace Engine
