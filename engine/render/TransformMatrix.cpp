/*
 * Builds an object's world matrix by recursing up its parents, and a scale-free inverse from its
 * world position and rotation.
 */
#include "engine/render/TransformMatrix.h"

namespace Engine {

Matrix4x4 TransformMatrix::LocalToWorld(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    const Transform* parent = t.Parent();
    return parent ? LocalToWorld(*parent) * local : local;
}

Matrix4x4 TransformMatrix::WorldToPose(const Transform& t) {
    const Quaternion inverse = Quaternion::Inverse(t.Rotation());
    // The translation acts first, then the inverse rotation.
    return Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(-t.Position());
}

}  // namespace Engine
