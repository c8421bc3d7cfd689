// A ray-cast wheel of a vehicle body: suspension, drive and brake torque, steering and tyre grip.
// Each fixed step one ray from the wheel centre down its local −Y axis (suspension distance +
// radius) finds the ground; the suspension force follows from the spring, the damper and the
// wheel's share of the body's mass; wheel spin and tyre forces are integrated in sub-steps inside
// the fixed step. The slip definitions are given in WheelHit.h. Wheel contacts raise no callbacks.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace Engine {

// How finely a body's wheels integrate their tyres inside one fixed step.
struct VehicleSubsteps {
    float speedThreshold = 5.0f;  // body speed separating the two counts (m/s)
    int stepsBelow = 3;           // sub-steps while slower than the threshold
    int stepsAbove = 1;           // sub-steps at or above it
};

class WheelCollider : public Collider {
public:
    WheelCollider();

    float Radius() const { return radius_; }
    void SetRadius(float metres);
    float SuspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float metres);
    // Top of the suspension travel in the object's local space: where the ray starts.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 local) { center_ = local; }
    float WheelMass() const { return mass_; }
    void SetMass(float kilograms);
    float WheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);
    // Height of the force application point above the tyre's contact point (m).
    float ForceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float metres) { forceAppPointDistance_ = metres; }
    const JointSpring& SuspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(JointSpring spring) { suspensionSpring_ = spring; }
    // Friction against forward slip (dimensionless) and against sideways slip (rad).
    const WheelFrictionCurve& ForwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(WheelFrictionCurve curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& SidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(WheelFrictionCurve curve) { sidewaysFriction_ = curve; }

    // Drive torque on the axle (N·m), positive rolls forward.
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
    // Brake torque (N·m, magnitude; acts against the spin).
    float BrakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres < 0 ? -newtonMetres : newtonMetres; }
    // Steering about the wheel's up axis (degrees, positive turns right).
    float SteerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    bool IsGrounded() const { return grounded_; }
    // Wheel spin (revolutions per minute), positive rolling forward.
    float Rpm() const;
    // Share of the body's mass the suspension carries (kg), from the wheels' positions around
    // the centre of mass.
    float SprungMass() const { return sprungMass_; }
    std::optional<WheelHit> GetGroundHit() const;
    bool GetGroundHit(WheelHit& hit) const;
    // World pose of the wheel: suspension travel, steering and spin applied.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    // Sub-step counts of the whole vehicle (every wheel of this body); the last call wins.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    const VehicleSubsteps& Substeps() const { return substeps_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;  // none: wheels cast rays
    float Volume(Vector3 /*lossyScale*/) const override { return 0.0f; }

private:
    friend class PhysicsWorld;

    float radius_ = 0.5f;                 // m
    float suspensionDistance_ = 0.3f;     // full travel (m)
    Vector3 center_{};                    // ray origin, local (m)
    float mass_ = 20.0f;                  // kg
    float wheelDampingRate_ = 0.25f;      // spin damping torque per spin (N·m·s/rad)
    float forceAppPointDistance_ = 0.0f;  // m
    JointSpring suspensionSpring_;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;  // N·m
    float brakeTorque_ = 0.0f;  // N·m
    float steerAngle_ = 0.0f;   // degrees
    VehicleSubsteps substeps_;
    std::uint64_t substepsSerial_ = 0;  // order of ConfigureVehicleSubsteps calls

    // State, kept by the world.
    bool grounded_ = false;
    WheelHit hit_;
    float spin_ = 0.0f;        // rad/s, positive rolling forward
    float spinAngle_ = 0.0f;   // degrees about the axle, 0..360
    float extension_ = 0.0f;   // suspension travel below Center() (m), 0 = fully compressed
    float sprungMass_ = 0.0f;  // kg
};

}  // namespace Engine
