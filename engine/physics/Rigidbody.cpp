/*
 * Keeps the game-side state of a body and passes changes to Bullet along three routes. Velocities,
 * constraints and sleep go straight to the Bullet body when it exists. Changes to mass, shape or
 * move targets are only recorded, and the world is told that a sync is due. Forces add up in the
 * pending fields until a fixed step uses them. The world pointer is null until HandleWake
 * registers the body, so it is checked before each use.
 */
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletSpace.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Keeps the mass above zero, because the vehicle step divides by it.
constexpr float kMinMass = 1e-7f;  // kg

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Without this the world would keep a dangling pointer to a body deleted while still
    // registered.
    if (world_) world_->Unregister(*this);
}

void Rigidbody::SetMass(float kilograms) {
    const float m = std::max(kilograms, kMinMass);
    // Compared after clamping, so setting 0 twice triggers only one recomputation.
    if (m == mass_) return;
    mass_ = m;
    massDirty_ = true;
    MarkSyncDue();
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

namespace {

// Gives 1 for a free axis and 0 for a frozen one, so scaling a vector by it removes the frozen
// components.
Vector3 LinearFactor(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return {HasFlag(c, RC::FreezePositionX) ? 0.0f : 1.0f, HasFlag(c, RC::FreezePositionY) ? 0.0f : 1.0f,
            HasFlag(c, RC::FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 AngularFactor(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return {HasFlag(c, RC::FreezeRotationX) ? 0.0f : 1.0f, HasFlag(c, RC::FreezeRotationY) ? 0.0f : 1.0f,
            HasFlag(c, RC::FreezeRotationZ) ? 0.0f : 1.0f};
}

}  // namespace

// Frozen components are removed before storing, so the getter and Bullet agree. A zero velocity
// does not wake the body, which lets callers stop a sleeping one without disturbing it.
void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity = Vector3::Scale(velocity, LinearFactor(constraints_));
    velocity_ = velocity;
    if (body_ && inWorld_ && !isKinematic_) {
        body_->setLinearVelocity(BulletSpace::ToBullet(velocity));
        if (velocity.SqrMagnitude() > 0) body_->activate(true);
    }
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    velocity = Vector3::Scale(velocity, AngularFactor(constraints_));
    angularVelocity_ = velocity;
    if (body_ && inWorld_ && !isKinematic_) {
        body_->setAngularVelocity(BulletSpace::AxialToBullet(velocity));
        if (velocity.SqrMagnitude() > 0) body_->activate(true);
    }
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    // The flag is tested too, because setting the value that was derived from the colliders must
    // still pin it against later changes.
    if (centerOfMassSet_ && local == centerOfMass_) return;
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    // Bullet puts a body's origin at its centre of mass, so moving that centre shifts the
    // compound's children and needs a rebuild, not just new mass properties.
    dirty_ = true;
    MarkSyncDue();
}

void Rigidbody::ResetCenterOfMass() {
    if (!centerOfMassSet_) return;
    centerOfMassSet_ = false;
    dirty_ = true;
    MarkSyncDue();
}

Vector3 Rigidbody::WorldCenterOfMass() const { return transform().TransformPoint(centerOfMass_); }

void Rigidbody::SetInertiaTensor(Vector3 moments) {
    if (inertiaSet_ && moments == inertiaTensor_) return;
    inertiaTensor_ = {std::max(moments.x, 0.0f), std::max(moments.y, 0.0f), std::max(moments.z, 0.0f)};
    inertiaSet_ = true;
    massDirty_ = true;
    MarkSyncDue();
}

void Rigidbody::ResetInertiaTensor() {
    if (!inertiaSet_) return;
    inertiaSet_ = false;
    massDirty_ = true;
    MarkSyncDue();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    dirty_ = true;
    MarkSyncDue();
}

void Rigidbody::SetUseGravity(bool use) { useGravity_ = use; }

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    const Vector3 lin = LinearFactor(constraints);
    const Vector3 ang = AngularFactor(constraints);
    // Motion along newly frozen axes is dropped at once, here and in Bullet, so none of it returns
    // when the axis is freed.
    velocity_ = Vector3::Scale(velocity_, lin);
    angularVelocity_ = Vector3::Scale(angularVelocity_, ang);
    if (body_) {
        // Mirroring only flips signs, so the per-axis factors carry over unchanged.
        body_->setLinearFactor(btVector3(lin.x, lin.y, lin.z));
        body_->setAngularFactor(btVector3(ang.x, ang.y, ang.z));
        if (!isKinematic_) {
            body_->setLinearVelocity(BulletSpace::ToBullet(velocity_));
            body_->setAngularVelocity(BulletSpace::AxialToBullet(angularVelocity_));
        }
    }
}

Vector3 Rigidbody::Position() const { return transform().Position(); }
Quaternion Rigidbody::Rotation() const { return transform().Rotation(); }
void Rigidbody::SetPosition(Vector3 position) { transform().SetPosition(position); }
void Rigidbody::SetRotation(Quaternion rotation) { transform().SetRotation(rotation); }
void Rigidbody::MovePosition(Vector3 position) {
    // Only the latest target is kept; a second call before the sync replaces the first.
    movePosition_ = position;
    MarkSyncDue();
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    moveRotation_ = rotation.Normalized();
    MarkSyncDue();
}

void Rigidbody::MarkSyncDue() {
    if (world_) world_->MarkSyncDue();
}

// Each mode has its own sum because mass and time step enter differently, and calls within one
// step add up. Even a zero force wakes the body and cancels a waiting sleep request.
void Rigidbody::AccumulateForce(Vector3 force, ForceMode mode) {
    pendingAny_ = true;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
    WakeUp();
}

void Rigidbody::AccumulateTorque(Vector3 torque, ForceMode mode) {
    pendingAny_ = true;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            pendingSpinChange_ += torque;
            break;
    }
    WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { AccumulateForce(force, mode); }
void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AccumulateForce(transform().TransformDirection(localForce), mode);
}
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { AccumulateTorque(torque, mode); }
void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AccumulateTorque(transform().TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    // The mass-free modes become their massive counterparts so the lever acts the same way.
    if (mode == ForceMode::Acceleration) {
        // For a mass of 2 kg, an acceleration of 3 m/s² becomes 6 N; at a lever of 0.5 m that also
        // gives a torque of 3 N·m.
        force *= mass_;
        mode = ForceMode::Force;
    } else if (mode == ForceMode::VelocityChange) {
        force *= mass_;
        mode = ForceMode::Impulse;
    }
    AccumulateForce(force, mode);
    // Uses the converted force and mode, so the push and the turn stay consistent. A force through
    // the centre of mass adds no torque.
    AccumulateTorque(Vector3::Cross(worldPoint - WorldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    return GetPointVelocity(transform().TransformPoint(localPoint));
}

void Rigidbody::Sleep() {
    // The request is remembered while there is no dynamic body in the world to put to sleep, and
    // is dropped once the sleep has been carried out.
    sleepRequested_ = true;
    if (body_ && inWorld_ && !isKinematic_) {
        // Both copies of the velocity are cleared, so the body does not resume its old motion when
        // it wakes.
        velocity_ = angularVelocity_ = Vector3::Zero();
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
        sleepRequested_ = false;
    }
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_ && inWorld_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // Outside the world there is no Bullet state to ask, so the remembered request answers
    // instead.
    if (!body_ || !inWorld_) return sleepRequested_;
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::HandleWake() {
    active_ = gameObject().ActiveInHierarchy();
    if (world_) {
        // A body that is already registered only needs a sync; registering it again is avoided.
        world_->MarkSyncDue();
    } else {
        Runtime::Current().Module<PhysicsWorld>().Register(*this);
    }
}

void Rigidbody::HandleActivation(bool activeInHierarchy) {
    // Cached because IsSimulated reads this field and not the hierarchy.
    active_ = activeInHierarchy;
    dirty_ = true;
    if (world_) world_->MarkAttachmentsDirty();
}

void Rigidbody::HandleDestroy() {
    // Leaves the world at destruction time, without waiting for the destructor, which repeats the
    // check.
    if (world_) world_->Unregister(*this);
}

}  // namespace Engine
