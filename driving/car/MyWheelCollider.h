// One wheel of the player's car over the physics wheel collider: its role (driven, steered,
// braked), Ackermann steering, tyre grip, drift detection, tyre smoke and the visible wheel's pose.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace Zorvik::Car {

class CarController;

class MyWheelCollider : public Engine::Behaviour {
public:
    // Grip set of a wheel.
    class GroundMaterialFrictions {
    public:
        Engine::PhysicsMaterial groundMaterial;  // not read
        float forwardStiffness = 1.5f;           // factor on the forward friction curve
        float sidewaysStiffness = 1.5f;          // factor on the sideways friction curve
        float slip = 0.275f;                     // smoothed slip above which the tyre smokes
        float damp = 0.1f;                       // wheel damping rate (N·m·s/rad)
    };

    // Outer and inner wheel angle factors of a full turn (degrees per unit of the steer scale).
    static constexpr float kOuterAckermann = 20.695452f;        // atan 0.37777779
    static constexpr float kInnerAckermann = 25.906507f;        // atan 0.4857143
    static constexpr float kSteerScale = 0.017453292f * 2.55f;  // per degree of the steering limit
    // Rear wheels drift above this sideways slip (rad).
    static constexpr float kDriftSlip = 0.2f;
    // Rear grip share while the handbrake button is held past this input.
    static constexpr float kHandbrakeGrip = 0.7f;
    static constexpr float kHandbrakeGripInput = 0.75f;
    // Sub-stepping of the car's wheels: body speed threshold (m/s) and counts below/above it.
    static constexpr float kSubstepSpeedThreshold = 500.0f;
    static constexpr int kSubstepsBelow = 1200;
    static constexpr int kSubstepsAbove = 1500;

    // Cached lookups: the collider on this object, the car above it, the car's body.
    Engine::WheelCollider* wheelCollider();
    CarController* carController();
    Engine::Rigidbody* rigid();

    // Drive torque; none above top speed, with the engine off, or at |torque| <= 1.
    void ApplyMotorTorque(float torque);
    // Brake torque; none at |torque| <= 1.
    void ApplyBrakeTorque(float torque);
    // Steer by input (-1..1) within the steering limit angle (degrees), with the inner wheel
    // turning more than the outer.
    void ApplySteering(float steerInput, float angle);
    // The car is over its top speed or its engine is off.
    bool OverTorque();
    void EnableSmokeParticle();
    void DisableSmokeParticle();
    void OnResetGame();
    // True for a wheel on the car's left (local x below 0).
    bool IsLeftWheel() const;
    bool IsRearWheel();

    // ---- Fields ----
    std::vector<Engine::Ref<MyWheelCollider>> allWheelColliders;  // every wheel of the car
    Engine::Ref<Engine::GameObject> wheelModel;                   // visible wheel; its pivot from the first frame on
    Engine::WheelHit wheelHit;                                    // last ground contact
    bool isGrounded = false;                                      // touched ground in the last step
    bool canPower = false;                                        // driven
    bool canDefaultBrake = false;                                 // set, not read
    float powerMultiplier = 1.0f;
    bool canSteer = false;  // steered
    float steeringMultiplier = 1.0f;
    bool canBrake = false;  // foot brake and coasting brake
    float brakingMultiplier = 1.0f;
    bool canHandbrake = false;                        // both handbrakes
    float handbrakeMultiplier = 1.0f;                 // the scheme's brake button
    float handBrakePlusMultiplier = 1.0f;             // the scheme's handbrake button
    bool isDrifting = false;                          // rear sideways slip above kDriftSlip
    float width = 0.275f;                             // not read (m)
    float offset = 0.05f;                             // sideways shift between pivot and visible wheel (m)
    float wheelRPM2Speed = 0.0f;                      // ground speed of the wheel, never negative (km/h)
    GroundMaterialFrictions physicsFrictions;         // grip set
    Engine::WheelFrictionCurve forwardFrictionCurve;  // as last written to the collider
    Engine::WheelFrictionCurve sidewaysFrictionCurve;
    float tractionHelpedSidewaysStiffness = 1.0f;       // extra factor on the sideways stiffness
    float minForwardStiffness = 0.75f;                  // not used
    float maxForwardStiffness = 1.0f;                   // not used
    float minSidewaysStiffness = 0.75f;                 // not used
    float maxSidewaysStiffness = 1.0f;                  // not used
    float camber = 0.0f;                                // visual tilt about the forward axis (degrees)
    float caster = 0.0f;                                // visual tilt about the right axis (degrees)
    Engine::Ref<Engine::ParticleSystem> particleSmoke;  // tyre smoke
    float totalSlip = 0.0f;                             // smoothed slip for the smoke
    bool contactStale = false;                          // the collider's contact predates a restart

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void CreatePivot();
    void ApplyRoles();
    bool IsRearOf(const CarController& car) const;
    void UpdateGrip(CarController& car, Engine::WheelCollider& collider);
    void UpdateSmoke(CarController& car, float dt);
    void AlignModel();

    Engine::Ref<Engine::WheelCollider> wheelCollider_;
    Engine::Ref<CarController> carController_;
    Engine::Ref<Engine::Rigidbody> rigid_;
    Engine::Connection resetConnection;
};

}  // namespace Zorvik::Car
