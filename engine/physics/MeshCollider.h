// A static triangle-mesh collider (ground, walls, scenery). Never part of a moving body: on an
// object with a body it follows the transform like a trigger and pushes nothing it moves into.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;
    float Volume(Vector3 /*lossyScale*/) const override { return 0.0f; }
    bool StaticOnly() const override { return true; }

private:
    std::shared_ptr<const TriangleMesh> mesh_;  // shared with whoever built it; indices are checked
};

}  // namespace Engine
