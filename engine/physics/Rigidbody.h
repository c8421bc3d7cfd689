// A simulated body: mass, velocities, forces and constraints. The colliders on its object and on
// children without a body of their own form its shape. Writing the transform teleports it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;
class WheelCollider;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Linear drag: each fixed step the velocity is multiplied by 1 / (1 + drag × dt).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Cap on the angular speed (rad/s), applied after every step.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    Vector3 Velocity() const { return velocity_; }  // world (m/s)
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return angularVelocity_; }  // world (rad/s), left-handed
    void SetAngularVelocity(Vector3 velocity);

    // In the body's local space; by default the volume centroid of its solid colliders.
    Vector3 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Principal moments about the centre of mass along the local axes (kg·m²); by default from
    // the colliders (products of inertia ignored), (1, 1, 1) × mass for a body without any.
    Vector3 InertiaTensor() const { return inertiaTensor_; }
    void SetInertiaTensor(Vector3 moments);
    void ResetInertiaTensor();

    // A kinematic body is moved only by its transform or MovePosition and pushes dynamic ones.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Frozen axes keep their position or orientation; their velocity components are zeroed.
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // The pose of the body (its transform's world pose). Setting it teleports the body.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Moves to the pose at the next fixed step: a kinematic body sweeps there with the matching
    // velocity (pushing what is in the way), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces in world space (N, or see ForceMode); torques about world axes (N·m).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

    // Velocity of a world point moving with the body (m/s).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Awake, its object active in the hierarchy and not being destroyed.
    bool IsSimulated() const { return world_ && active_ && !IsDestroying(); }

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;

    void HandleWake() override;
    void HandleActivation(bool activeInHierarchy) override;
    void HandleDestroy() override;
    // A setter changed what the next sync reads.
    void MarkSyncDue();
    void AccumulateForce(Vector3 force, ForceMode mode);
    void AccumulateTorque(Vector3 torque, ForceMode mode);

    PhysicsWorld* world_ = nullptr;  // while registered
    bool active_ = false;            // object active in the hierarchy, as last told

    float mass_ = 1.0f;                // kg
    float drag_ = 0.0f;                // 1/s
    float angularDrag_ = 0.05f;        // 1/s
    float maxAngularVelocity_ = 7.0f;  // rad/s
    Vector3 velocity_{};               // m/s
    Vector3 angularVelocity_{};        // rad/s
    Vector3 centerOfMass_{};           // local (m)
    bool centerOfMassSet_ = false;     // false: derived from the colliders
    Vector3 inertiaTensor_{1, 1, 1};   // kg·m²
    bool inertiaSet_ = false;          // false: derived from the colliders
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Forces waiting for the next fixed step (world, game space).
    Vector3 pendingForce_{};                // N
    Vector3 pendingAcceleration_{};         // m/s²
    Vector3 pendingImpulse_{};              // N·s
    Vector3 pendingVelocityChange_{};       // m/s
    Vector3 pendingTorque_{};               // N·m
    Vector3 pendingAngularAcceleration_{};  // rad/s²
    Vector3 pendingAngularImpulse_{};       // N·m·s
    Vector3 pendingSpinChange_{};           // rad/s
    bool pendingAny_ = false;               // false: every pending value above is zero
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    bool sleepRequested_ = false;

    // Simulation state, kept by the world.
    bool dirty_ = true;      // compound must be rebuilt (body leaves and rejoins)
    bool massDirty_ = true;  // mass properties must be recomputed in place
    bool inWorld_ = false;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> parts_;        // compound child i is parts_[i]
    std::vector<WheelCollider*> wheels_;  // wheels attached to this body
    std::uint64_t poseVersion_ = 0;       // world version of the transform when last synced
    std::uint32_t layerBits_ = 0;         // layers of its solid colliders
    Vector3 preStepVelocity_{};           // m/s, for contact reports
};

}  // namespace Engine
