/*
 * Works out world poses on demand from local ones and edits the hierarchy they depend on. A write
 * stores local values and calls Touch, which drops the kept world pose here and below; the next
 * read rebuilds it, parents first. Objects are owned by unique_ptr lists, either a parent's
 * children or a scene's roots, so reparenting and reordering move those pointers while keeping
 * parent, scene and watch counts in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

// Chooses the list from the object's current parent and scene, so the answer changes once either
// is rewritten. SetParent relies on this by calling it before and after the change.
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object) {
    return object.Parent() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(object.Parent()->Children())
                           : const_cast<std::vector<std::unique_ptr<GameObject>>&>(object.GetScene()->Roots());
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = owner_->parent_;
    return p ? &p->transform_ : nullptr;
}

void Transform::Touch() {
    // Counts each write, whereas worldVersion_ grows only on a rebuild: three writes followed by
    // one read add 3 here and 1 there.
    ++version_;
    InvalidateWorld();
}

void Transform::InvalidateWorld() {
    if (!worldValid_) return;
    worldValid_ = false;
    if (moved_) *moved_ = true;
    for (const auto& child : owner_->children_) child->transform_.InvalidateWorld();
}

void Transform::Watch(bool& moved) {
    assert((!moved_ || moved_ == &moved) && "one flag per transform");
    moved_ = &moved;
    ++watchers_;
    // Ancestors carry the sum so that SetParent can shift a whole subtree's watches without
    // visiting its descendants.
    for (Transform* p = Parent(); p; p = p->Parent()) ++p->watchedBelow_;
}

void Transform::Unwatch() {
    assert(watchers_ > 0);
    if (watchers_ == 0) return;
    if (--watchers_ == 0) moved_ = nullptr;
    for (Transform* p = Parent(); p; p = p->Parent()) --p->watchedBelow_;
}

const Transform::WorldPose& Transform::UpdateWorld() const {
    if (const Transform* p = Parent()) {
        const WorldPose& up = p->World();
        // Scale applies first, then rotation, then offset: under an unrotated parent at (10,0,0)
        // with scale 2, local (1,0,0) lands at (12,0,0).
        world_.position = up.position + up.rotation * Vector3::Scale(up.scale, localPosition_);
        // Normalizing at each level keeps rounding errors from building up along a deep chain.
        world_.rotation = (up.rotation * localRotation_).Normalized();
        world_.scale = Vector3::Scale(up.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldValid_ = true;
    ++worldVersion_;
    return world_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose& w = World();
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const WorldPose& w = World();
    return w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPose& w = World();
    const Vector3 s = w.scale;
    const Vector3 v = Quaternion::Inverse(w.rotation) * (world - w.position);
    // Undoes TransformPoint in reverse order. An axis with zero scale has no inverse and yields 0
    // instead of dividing by zero.
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}

Vector3 Transform::LocalPositionFor(Vector3 worldPosition) const {
    const Transform* p = Parent();
    return p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::LocalRotationFor(Quaternion worldRotation) const {
    const Transform* p = Parent();
    return p ? Quaternion::Inverse(p->Rotation()) * worldRotation : worldRotation;
}

void Transform::SetPosition(Vector3 worldPosition) { SetLocalPosition(LocalPositionFor(worldPosition)); }

void Transform::SetRotation(Quaternion worldRotation) { SetLocalRotation(LocalRotationFor(worldRotation)); }

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    // The same local pose as SetPosition then SetRotation (the parent's pose does not depend on
    // this one), written with one touch.
    localPosition_ = LocalPositionFor(worldPosition);
    localRotation_ = LocalRotationFor(worldRotation).Normalized();
    Touch();
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(Position() + delta);
    } else {
        // The delta is turned by the rotation but not scaled, so its length in world units stays
        // the same on a scaled object.
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own axes.
        SetRotation(q * Rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - Position();
    // Closer than 1e-6 (squared, 1e-12) there is no usable direction, so the rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = *owner_;
    GameObject* newParent = parent ? &parent->gameObject() : nullptr;
    if (newParent == self.parent_) return;
    // Meeting this object on the way up from the new parent means the move would close a cycle.
    // With asserts disabled the call returns with nothing changed.
    for (GameObject* p = newParent; p; p = p->parent_) {
        assert(p != &self && "an object cannot become its own descendant");
        if (p == &self) return;
    }
    // Pose and active state depend on the old parent chain, so they are read before anything is
    // detached.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();

    auto& from = Siblings(self);
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &self; });
    assert(it != from.end());
    // From here until the push_back below, this local is the object's only owner. Erasing the slot
    // without moving the pointer out would delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    const unsigned watches = WatchesHereAndBelow();
    // This loop follows the old chain and the one after the assignment the new chain, so parent_
    // must change exactly between them. With 3 watches in the subtree, each old ancestor loses 3
    // and each new one gains 3; a shared ancestor ends unchanged.
    for (Transform* p = Parent(); p; p = p->Parent()) p->watchedBelow_ -= watches;
    self.parent_ = newParent;
    for (Transform* p = Parent(); p; p = p->Parent()) p->watchedBelow_ += watches;
    // An object that becomes a root stays in the scene it was in.
    Scene* scene = newParent ? newParent->scene_ : self.scene_;
    if (scene != self.scene_) self.SetSceneRecursive(scene);
    Siblings(self).push_back(std::move(owned));

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = Parent() ? Parent()->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is zero, the world value is taken undivided.
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    // When the world pose is not kept, no setter has run, and this call alone drops the pose
    // derived from the old parent.
    Touch();
    const bool nowActive = self.ActiveInHierarchy();
    if (self.awake_ && wasActive != nowActive) self.PropagateActivation(nowActive);
    // Moved under a parent that is already live: wake with it.
    if (newParent && newParent->awake_ && !self.awake_) self.Wake();
}

std::size_t Transform::ChildCount() const { return owner_->children_.size(); }

Transform& Transform::GetChild(std::size_t index) const {
    assert(index < owner_->children_.size());
    return owner_->children_[index]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each round consumes one name and searches direct children only, where the first match in
    // sibling order wins: "a/b" finds a, then b below it. An empty path returns this transform,
    // and "a/" gives the same result as "a".
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->owner_->children_) {
            if (child->name_ == name) {
                next = &child->transform_;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings(*owner_);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == owner_) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings(*owner_);
    const std::size_t from = GetSiblingIndex();
    // The index counts positions after removal: moving A to 2 in A B C D gives B C A D. Larger
    // values clamp to the last place; the list holds at least this object, so size() - 1 cannot
    // wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(Siblings(*owner_).size() - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself, and deeper descendants
    // count too.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace Engine
