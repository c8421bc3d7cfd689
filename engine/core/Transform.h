// Local pose of a scene object (position m, rotation, scale) relative to its parent; the world pose
// is derived through the parent chain and kept until this transform or an ancestor changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 LossyScale() const { return World().scale; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vector3 worldPosition);
    void SetRotation(Quaternion worldRotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    // Rotates by Euler degrees, in local space by default.
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    // Hierarchy. The parent is null for scene roots.
    Transform* Parent() const;
    // Moves this object under parent (null: scene root), keeping its world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    // Child by name, or by a slash-separated path of names; null when absent.
    Transform* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;

    // Grows whenever this pose is written (physics uses it to detect teleports).
    unsigned Version() const { return version_; }
    // Grows whenever the world pose may have changed: this transform or an ancestor written or
    // moved in the hierarchy. Equal values mean the same world pose, so derived data can be kept.
    std::uint64_t WorldVersion() const {
        World();
        return worldVersion_;
    }
    // For a module that copies world poses (physics) and wants to learn cheaply that none of them
    // moved: while watched, dropping the kept world pose (a write to this transform or an ancestor,
    // or a move in the hierarchy) sets the flag. A kept pose is only dropped once, so the watcher
    // reads WorldVersion after clearing the flag. Every watcher of one transform passes the same
    // flag; each Watch is undone by one Unwatch.
    void Watch(bool& moved);
    void Unwatch();
    // Watches on this transform and on every transform below it.
    unsigned WatchesHereAndBelow() const { return watchers_ + watchedBelow_; }

private:
    struct WorldPose {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1, 1, 1};
    };

    void Touch();
    // The local position and rotation that put this transform at a world pose under its parent.
    Vector3 LocalPositionFor(Vector3 worldPosition) const;
    Quaternion LocalRotationFor(Quaternion worldRotation) const;
    // Marks the cached world pose of this transform and all its descendants out of date. An
    // out-of-date transform never has an up-to-date descendant, so the walk stops there.
    void InvalidateWorld();
    // The kept world pose, worked out again first when out of date.
    const WorldPose& World() const { return worldValid_ ? world_ : UpdateWorld(); }
    const WorldPose& UpdateWorld() const;

    GameObject* owner_;
    Vector3 localPosition_{};      // relative to the parent (m)
    Quaternion localRotation_{};   // relative to the parent
    Vector3 localScale_{1, 1, 1};  // per axis factor
    unsigned version_ = 0;
    bool* moved_ = nullptr;      // the watchers' flag, while watched
    unsigned watchers_ = 0;      // Watch calls not yet undone
    unsigned watchedBelow_ = 0;  // the same, summed over all descendants
    mutable WorldPose world_;    // derived from the parent chain while worldValid_
    mutable bool worldValid_ = false;
    mutable std::uint64_t worldVersion_ = 0;
};

}  // namespace Engine
