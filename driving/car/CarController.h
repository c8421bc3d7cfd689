// Vehicle dynamics of the player's car: turns the driver's four inputs into engine speed, gear,
// clutch, drive, brake and steering for the wheels, adds anti-roll, down-force and steering assist
// to the body, and puts a car lying on its roof back on its wheels.
#pragma once

#include <cstdint>
#include <vector>

#include "driving/core/IRunCar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Zorvik::Input {
class InputManager;
}

namespace Zorvik::Car {

class CarModelComponent;
class CarSoundController;
class MyWheelCollider;

class CarController : public Engine::Behaviour, public Core::IRunCar {
public:
    // One forward gear of the gear table.
    class Gear {
    public:
        void SetGear(float ratio, int speed, int targetSpeed);

        float maxRatio = 0.0f;           // gear ratio
        int maxSpeed = 0;                // km/h; filled, never read
        int targetSpeedForNextGear = 0;  // km/h the automatic gearbox shifts up from
    };

    // Ratio presets by number of forward gears (1..8); any other count gives 0 for every gear.
    static float PresetRatio(int totalGears, int gearIndex);
    // The table built on the first physics step from the gear count, top speed and threshold.
    static std::vector<Gear> BuildGears(int totalGears, float maxspeed, float gearShiftingThreshold);

    // ---- Read-only state ----
    float Speed() const { return speed; }
    float Maxspeed() const { return maxspeed; }
    bool EngineRunning() const { return engineRunning; }
    bool IsMovable() const override { return isMovable; }

    // ---- Working inputs ----
    float ThrottleInput() const { return throttleInput; }
    void SetThrottleInput(float value) { throttleInput = value; }
    float BrakeInput() const { return brakeInput; }
    void SetBrakeInput(float value) { brakeInput = value; }
    float SteerInput() const { return steerInput; }
    // Kept within -1..1: a control scheme may deliver far more (tilt × sensitivity).
    void SetSteerInput(float value);
    float ClutchInput() const { return clutchInput; }
    void SetClutchInput(float value) { clutchInput = value; }
    float HandbrakeInput() const { return handbrakeInput; }
    void SetHandbrakeInput(float value) { handbrakeInput = value; }
    float HandBrakePlusInput() const { return handBrakePlusInput; }
    void SetHandBrakePlusInput(float value) { handBrakePlusInput = value; }

    // ---- Operations ----
    void EnableMovable() { isMovable = true; }
    // Freezes the car and silences engine and tyres.
    void DisableMovable() override;
    void SetMovable(bool movable) override { isMovable = movable; }
    // The input scheme's four values, every frame.
    void ReceiveInput(float horizontal, float vertical, bool brake, bool handBrake);
    // Any wheel drifting.
    bool GetDriftingStatus() const override;
    void OnResetGame();
    // Starts a timed shift: gear index, or -1 for reverse.
    void ChangeGear(int gear);
    // The current gear's ratio (0 before the table exists).
    float CurrentGearRatio() const;
    // Rebuilds the torque curve from its four parameters.
    void CreateEngineCurve();

    void OnCollisionEnter(const Engine::Collision& collision) override;

    // ---- Settings: what the template sets before the car wakes ----
    Engine::Ref<MyWheelCollider> FrontLeftWheelCollider;  // the four wheels
    Engine::Ref<MyWheelCollider> FrontRightWheelCollider;
    Engine::Ref<MyWheelCollider> RearLeftWheelCollider;
    Engine::Ref<MyWheelCollider> RearRightWheelCollider;
    bool overrideWheels = true;                        // wheels take the fixed front/rear roles
    float resetTime = 3.0f;                            // upside-down time before a flip reset (s)
    Engine::Ref<Engine::GameObject> COM;               // marks the centre of mass
    float brakeTorque = 2000.0f;                       // base brake torque (N·m)
    float maxSteerAngleAtSpeed = 5.0f;                 // steering limit reached at atSpeed (degrees)
    float atSpeed = 200.0f;                            // speed of that limit (km/h)
    float antiRollFrontHorizontal = 1000.0f;           // left-right anti-roll stiffness, front (N)
    float antiRollRearHorizontal = 1000.0f;            // left-right anti-roll stiffness, rear (N)
    float antiRollVertical = 0.0f;                     // front-rear anti-roll stiffness per side (N)
    float downForce = 25.0f;                           // down-force per km/h (N)
    bool useCounterSteering = true;                    // adds the drift angle to the steering
    float counterSteeringFactor = 1.0f;                // weight of that addition
    float maxspeed = 145.0f;                           // top speed (km/h)
    float maximumAngularVelocity = 8.0f;               // body angular speed cap (rad/s)
    bool autoGenerateEngineRPMCurve = true;            // rebuild the curve when the peak changes
    float maxEngineTorque = 250.0f;                    // peak torque (N·m)
    float maxEngineTorqueAtRPM = 4500.0f;              // rpm of the peak
    float minEngineRPM = 1000.0f;                      // idle rpm
    float maxEngineRPM = 7000.0f;                      // maximum rpm
    float engineInertia = 0.15f;                       // smoothing time of the rpm (s)
    int totalGears = 6;                                // forward gears (1..8)
    float finalRatio = 3.23f;                          // final drive ratio
    float gearShiftingDelay = 0.35f;                   // duration of a forward shift (s)
    float gearShiftingThreshold = 0.75f;               // share of top speed spread over the shift points
    float clutchInertia = 0.25f;                       // clutch slip at launch
    float gearShiftUpRPM = 5250.0f;                    // rpm to shift up at
    float gearShiftDownRPM = 3000.0f;                  // rpm to shift down at
    bool automaticGear = true;                         // automatic gearbox
    bool semiAutomaticGear = false;                    // semi-automatic gearbox
    bool useAutomaticClutch = true;                    // run the clutch model
    bool angularDragHelper = false;                    // speed-dependent angular drag
    float angularDragHelperStrength = 0.1f;            // its strength
    bool applyRelativeTorque = true;                   // steering-assist yaw torque
    bool autoReverse = true;                           // reverse always allowed
    float dragBrake = 500.0f;                          // coasting brake torque (N·m)
    float gearShiftingBackwardDelay = 0.01f;           // duration of a shift into reverse (s)
    Engine::Ref<Engine::GameObject> cameraLookAt;      // what the bird's-eye camera looks at
    Engine::Ref<Engine::GameObject> cameraConstraint;  // not read

    // ---- State: what the car finds at wake and computes as it runs ----
    Engine::Ref<CarModelComponent> modelComponent;                // visual model parts, created at wake
    std::vector<Engine::Ref<MyWheelCollider>> allWheelColliders;  // every wheel under the car
    Engine::Ref<Input::InputManager> inputManager;                // the scene's input manager
    Engine::Ref<Engine::Rigidbody> rigid;                         // the car's body
    Engine::Ref<CarSoundController> carSoundController;           // engine, tyre and crash sounds
    int poweredWheels = 0;                                        // wheels with canPower, recounted each step
    float resetTimer = 0.0f;                                      // accumulated upside-down time (s)
    float maximumSteerAngle = 40.0f;                              // current steering limit (degrees)
    float speed = 0.0f;                                           // current speed (km/h)
    float orgSteerAngle = 0.0f;                                   // standstill steering limit (degrees)
    Engine::AnimationCurve engineTorqueCurve;                     // rpm -> torque (N·m)
    float engineRPM = 0.0f;                                       // current rpm
    bool engineRunning = false;                                   // no drive torque while false
    float oldEngineTorque = 0.0f;                                 // curve parameters as last used
    float oldMaxTorqueAtRPM = 0.0f;
    float oldMinEngineRPM = 0.0f;
    float oldMaxEngineRPM = 0.0f;
    std::vector<Gear> gears;       // gear table, built on the first step
    int currentGear = 0;           // index into gears
    bool NGear = false;            // neutral after a shift: clutch open, direction 0
    bool changingGear = false;     // a shift is in progress
    int direction = 1;             // 1 forward, -1 reverse, 0 neutral
    bool canGoReverseNow = false;  // reverse may be engaged
    float launched = 0.0f;         // 0..1, rises with throttle
    bool driftingNow = false;      // rear-right sideways slip above 0.25 rad
    float driftAngle = 0.0f;       // counter-steer amount
    bool isGrounded = false;       // all four wheels touch ground
    float slowDownInput = 0.0f;    // 1 while coasting, else 0
    bool isMovable = true;         // the car may move

    // Flip check constants.
    static constexpr float kFlipRollDegrees = 180.0f;  // roof-down reading of pitch or roll
    static constexpr float kFlipResetHeight = 1.0f;    // height the car is put back at (m)
    static constexpr float kBlinkInterval = 0.2f;      // time between visibility toggles (s)
    static constexpr int kBlinkCount = 10;             // toggles after a flip reset

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void CreateModel();
    Engine::Routine ChangingGear(int gear);
    Engine::Routine Blink();
    void UpdateEngine(float dt, float wheelRpm);
    void UpdateWheels();
    void UpdateGearbox();
    void UpdateClutch(float dt, float wheelRpm);
    void ApplyAntiRoll();
    void CheckFlip(float frameTime);
    // Pitch and roll disagree about being flat (the flip test), worked out again only once the
    // body's pose has changed.
    bool Tilted();
    float PoweredWheelRpm() const;

    float throttleInput = 0.0f;       // 0..1
    float brakeInput = 0.0f;          // 0..1
    float steerInput = 0.0f;          // -1 left .. 1 right
    float clutchInput = 0.0f;         // 0 engaged .. 1 open
    float handbrakeInput = 0.0f;      // 0 or 1: the scheme's brake button
    float handBrakePlusInput = 0.0f;  // 0 or 1: the scheme's handbrake button
    Engine::RoutineHandle gearShift;  // the shift in progress, stopped by a restart
    Engine::RoutineHandle blink;      // the blinking after a flip reset, stopped by a restart
    Engine::Connection inputConnection;
    Engine::Connection resetConnection;
    bool tilted = false;  // see Tilted, for the pose of tiltVersion
    bool tiltKnown = false;
    std::uint64_t tiltVersion = 0;  // the body's world version tilted is of
};

}  // namespace Zorvik::Car
