/*
 * Tells the physics world when a collider changes and leaves the rebuilding to the world's next
 * sync. Waking registers the collider and destruction unregisters it. In between, a change sets
 * the dirty flag and asks for a sync; without a world the flag simply waits.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    MarkDirty();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkDirty();
    if (world_) world_->MarkAttachmentsDirty();
}

// Nothing is marked dirty, because the contact callback reads the material from the collider as
// contact points are added.
void Collider::SetMaterial(PhysicsMaterial material) { material_ = material; }

void Collider::ShapeChanged() { MarkDirty(); }

void Collider::MarkDirty() {
    dirty_ = true;
    if (world_) world_->MarkSyncDue();
}

// Searched afresh on each call, so it can differ from body_ until the world syncs.
Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const {
    if (world_) return world_->BoundsOf(*this);
    return {transform().Position(), {}};
}

void Collider::HandleWake() {
    // Set before registering, since IsSimulated depends on it.
    active_ = gameObject().ActiveInHierarchy();
    if (world_) {
        world_->MarkSyncDue();
    } else {
        Runtime::Current().Module<PhysicsWorld>().Register(*this);
    }
}

void Collider::HandleActivation(bool activeInHierarchy) {
    active_ = activeInHierarchy;
    MarkDirty();
}

void Collider::HandleDestroy() {
    if (world_) world_->Unregister(*this);
}

}  // namespace Engine
