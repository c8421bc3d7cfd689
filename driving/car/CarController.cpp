/*
 * Simulates the car in two rhythms that share the same fields. The input manager's event calls
 * ReceiveInput, which turns the raw axes into throttle, brake and steering and starts shifts into
 * and out of reverse. Each physics step reads those values, updates engine speed, drives the
 * wheels, then lets the gearbox and clutch react and pushes on the body. Shifts and the blinking
 * after a flip reset run as routines over several frames, so a restart has to stop them before it
 * clears the state.
 */
#include "driving/car/CarController.h"

#include <array>
#include <cmath>

#include "driving/car/CarCustomization.h"
#include "driving/car/CarData.h"
#include "driving/car/CarModelComponent.h"
#include "driving/car/CarPath.h"
#include "driving/car/CarSoundController.h"
#include "driving/car/MyWheelCollider.h"
#include "driving/core/GameLayers.h"
#include "driving/core/ResetManager.h"
#include "driving/input/InputManager.h"
#include "engine/core/Awaitables.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Car {

namespace {

using Engine::Mathf::Clamp;
using Engine::Mathf::Clamp01;
using Engine::Mathf::Lerp;

// Gear ratios by number of forward gears, first gear first.
constexpr std::array<std::array<float, 8>, 8> kGearRatios{{
    {1.0f},
    {2.0f, 1.0f},
    {2.0f, 1.5f, 1.0f},
    {2.86f, 1.62f, 1.0f, 0.72f},
    {4.23f, 2.52f, 1.66f, 1.22f, 1.0f},
    {4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f},
    {4.5f, 2.5f, 1.66f, 1.23f, 1.0f, 0.9f, 0.8f},
    {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f},
}};

constexpr float kMsToKmh = 3.6f;           // m/s -> km/h
constexpr float kRpmHeadroom = 500.0f;     // the engine may run this far past maxEngineRPM
constexpr float kDriftingNowSlip = 0.25f;  // rear-right sideways slip counted as drifting (rad)
constexpr float kDriftAngleFactor = 0.75f;
constexpr float kDriftAngleMinSpeed = 10.0f;  // km/h

// Rounds to the nearest 1/180 degree, halves to even.
float RoundToFlipResolution(float degrees) { return Engine::Mathf::Round(degrees * 180.0f) / 180.0f; }

}  // namespace

void CarController::Gear::SetGear(float ratio, int speed, int targetSpeed) {
    maxRatio = ratio;
    maxSpeed = speed;
    targetSpeedForNextGear = targetSpeed;
}

// The row is chosen by gear count and the column by gear, so six gears and index 0 give 4.35.
// Anything out of range gives 0, which leaves that gear without drive torque.
float CarController::PresetRatio(int totalGears, int gearIndex) {
    if (totalGears < 1 || totalGears > static_cast<int>(kGearRatios.size())) return 0.0f;
    if (gearIndex < 0 || gearIndex >= totalGears) return 0.0f;
    return kGearRatios[static_cast<std::size_t>(totalGears - 1)][static_cast<std::size_t>(gearIndex)];
}

std::vector<CarController::Gear> CarController::BuildGears(int totalGears, float maxspeed,
                                                           float gearShiftingThreshold) {
    std::vector<Gear> table;
    if (totalGears < 1) return table;
    const float n = static_cast<float>(totalGears);
    // Shift points are spread evenly over this part of the top speed. With 6 gears, 145 km/h and a
    // threshold of 0.75 the span is 108.75, so the gears shift up at 18, 36, 54, 72, 90 and 108
    // km/h, fractions cut off.
    const float shiftSpan = maxspeed * Lerp(0.0f, 1.0f, gearShiftingThreshold);
    table.resize(static_cast<std::size_t>(totalGears));
    for (int i = 0; i < totalGears; ++i) {
        const float share = static_cast<float>(i + 1) / n;
        table[static_cast<std::size_t>(i)].SetGear(PresetRatio(totalGears, i), static_cast<int>(maxspeed / n * (i + 1)),
                                                   static_cast<int>(Lerp(0.0f, shiftSpan, share)));
    }
    return table;
}

void CarController::SetSteerInput(float value) {
    // NaN from a broken sensor reads as centred rather than poisoning the steering.
    steerInput = std::isnan(value) ? 0.0f : Clamp(value, -1.0f, 1.0f);
}

// Sets only the flag and the sound. The body is stopped and frozen by the next FixedUpdate, and
// the inputs are zeroed by the next ReceiveInput.
void CarController::DisableMovable() {
    isMovable = false;
    if (auto* sound = carSoundController.Get()) sound->StopEngineAndTyreSound();
}

bool CarController::GetDriftingStatus() const {
    for (const auto& wheel : allWheelColliders) {
        if (wheel && wheel->isDrifting) return true;
    }
    return false;
}

// A ratio of 0 before the table is built removes both the drive torque and the wheels' share of
// the engine speed.
float CarController::CurrentGearRatio() const {
    if (currentGear < 0 || currentGear >= static_cast<int>(gears.size())) return 0.0f;
    return gears[static_cast<std::size_t>(currentGear)].maxRatio;
}

// Torque climbs from 0 to the peak and falls to two thirds of it at maximum rpm: with the
// defaults, 250 N·m at 4500 rpm and about 167 at 7000. The parameters are remembered so that
// FixedUpdate can tell when to rebuild.
void CarController::CreateEngineCurve() {
    engineTorqueCurve = Engine::AnimationCurve({
        Engine::Keyframe(0.0f, 0.0f),
        Engine::Keyframe(maxEngineTorqueAtRPM, maxEngineTorque),
        Engine::Keyframe(maxEngineRPM, maxEngineTorque / 1.5f),
    });
    oldEngineTorque = maxEngineTorque;
    oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
    oldMinEngineRPM = minEngineRPM;
    oldMaxEngineRPM = maxEngineRPM;
}

// ---- Life cycle ----

void CarController::Awake() {
    rigid = GetComponent<Engine::Rigidbody>();
    carSoundController = GetComponent<CarSoundController>();
    inputManager = Input::InputManager::Instance();
    if (auto* body = rigid.Get()) body->SetMaxAngularVelocity(maximumAngularVelocity);

    gearShiftingThreshold = Clamp(gearShiftingThreshold, 0.25f, 1.0f);
    // An inertia above 0.4 is replaced by 0.15 rather than cut to the limit, so the clamp below
    // matters only for values under 0.02.
    if (engineInertia > 0.4f) engineInertia = 0.15f;
    engineInertia = Clamp(engineInertia, 0.02f, 0.4f);

    CreateEngineCurve();

    allWheelColliders.clear();
    for (MyWheelCollider* wheel : GetComponentsInChildren<MyWheelCollider>(true)) allWheelColliders.emplace_back(wheel);
    CreateModel();
    // The wheel colliders belong to the car and the visible wheels to the model, so they can be
    // paired only after CreateModel has run.
    if (auto* model = modelComponent.Get()) {
        const auto assign = [](const Engine::Ref<MyWheelCollider>& wheel, const Engine::Ref<Engine::GameObject>& part) {
            if (wheel) wheel->wheelModel = part;
        };
        assign(FrontLeftWheelCollider, model->frontLeftWheelTransform);
        assign(FrontRightWheelCollider, model->frontRightWheelTransform);
        assign(RearLeftWheelCollider, model->rearLeftWheelTransform);
        assign(RearRightWheelCollider, model->rearRightWheelTransform);
    }
    // Keeps the configured limit, because FixedUpdate overwrites maximumSteerAngle with a
    // speed-dependent value in each movable step.
    orgSteerAngle = maximumSteerAngle;
}

// Builds the visible car chosen in the saved modification as a child of this object. If its
// template can't be loaded, modelComponent stays empty and the car runs without visuals, which is
// why its users test it first.
void CarController::CreateModel() {
    const CarId variant = LocalData::PersistentLocalData::Modification().model;
    const auto modelTemplate = Quillfen::Utility::ResourceManager::Load<Engine::ObjectTemplate>(
        Quillfen::Utility::ResourceManager::AssetSource::Resource, CarPath::Modification::CarModel,
        CarData::IdName(variant));
    if (!modelTemplate) return;
    Engine::GameObject& model = Engine::Instantiate(*modelTemplate, &transform());
    model.transform().SetLocalPosition(Engine::Vector3::Zero());
    model.transform().SetLocalRotation(Engine::Quaternion::Identity());
    modelComponent = model.GetComponent<CarModelComponent>();
    if (auto* customization = model.GetComponent<CarCustomization>()) customization->SetCar();
    if (auto* parts = modelComponent.Get()) parts->ToggleRearLight(false);
}

void CarController::Start() {
    engineRunning = true;
    if (auto* input = inputManager.Get()) {
        inputConnection = input->UpdateInput.Subscribe(
            *this, [this](float h, float v, bool brake, bool handBrake) { ReceiveInput(h, v, brake, handBrake); });
    }
    if (auto* hub = Core::ResetManager::Instance()) {
        resetConnection = hub->Reset.Subscribe(*this, [this] { OnResetGame(); });
    }
}

void CarController::OnResetGame() {
    // A shift still running would finish into the new run and leave it in the gear it was
    // heading for; a flip reset's blinking would keep the body frozen and maybe hidden.
    StopRoutine(gearShift);
    gearShift = {};
    changingGear = false;
    if (blink.IsRunning()) {
        StopRoutine(blink);
        blink = {};
        if (auto* body = rigid.Get()) body->SetConstraints(Engine::RigidbodyConstraints::None);
        // Stopping the blinking after an odd number of toggles would otherwise leave the model
        // hidden.
        if (auto* parts = modelComponent.Get()) parts->gameObject().SetActive(true);
    }
    // From here on the driving state returns to a standing start in first gear. The gear table,
    // the torque curve and isMovable are kept.
    resetTimer = 0.0f;
    clutchInput = 0.0f;
    brakeInput = 0.0f;
    handbrakeInput = 0.0f;
    handBrakePlusInput = 0.0f;
    slowDownInput = 0.0f;
    driftingNow = false;
    driftAngle = 0.0f;
    engineRPM = 0.0f;
    speed = 0.0f;
    direction = 1;
    canGoReverseNow = false;
    launched = 0.0f;
    currentGear = 0;
    throttleInput = 0.0f;
    steerInput = 0.0f;
}

void CarController::OnCollisionEnter(const Engine::Collision& collision) {
    // Touching the ground is no crash, so it makes no collision sound.
    if (collision.tag == Core::GameLayers::Tags::Land) return;
    if (auto* sound = carSoundController.Get()) sound->PlayCollisionSound(collision);
}

// ---- Input ----

void CarController::ReceiveInput(float horizontal, float vertical, bool brake, bool handBrake) {
    // Inputs are cleared on each call while the car is locked, so nothing held down during the
    // lock is left over when it is released.
    if (!isMovable) {
        throttleInput = 0.0f;
        brakeInput = 0.0f;
        steerInput = 0.0f;
        handbrakeInput = 0.0f;
        handBrakePlusInput = 0.0f;
        return;
    }
    SetSteerInput(horizontal);
    // The names cross here: the brake button feeds handbrakeInput and the handbrake button feeds
    // handBrakePlusInput, while brakeInput comes from the vertical axis alone.
    handbrakeInput = brake ? 1.0f : 0.0f;
    handBrakePlusInput = handBrake ? 1.0f : 0.0f;

    const bool automatic = automaticGear && !semiAutomaticGear;
    const float pullBack = Clamp01(std::fabs(Clamp(vertical, -1.0f, 0.0f)));
    if (!automaticGear || semiAutomaticGear) {
        throttleInput = changingGear ? 0.0f : vertical;
    } else {
        // In automatic mode the axis changes meaning with the direction. Going forward, -0.6 is
        // brake 0.6 and no throttle; in reverse the same -0.6 is throttle 0.6, and pushing forward
        // brakes instead.
        throttleInput = changingGear ? 0.0f : (direction == 1 ? Clamp01(vertical) : pullBack);
    }
    brakeInput = (automatic && direction != 1) ? Clamp01(vertical) : pullBack;
    if (changingGear) throttleInput = 0.0f;

    // Adds the slide measured in the last physics step. Going through SetSteerInput again keeps
    // the sum in range: steering 0.8 plus a drift angle of 0.3 ends at 1.
    if (useCounterSteering) SetSteerInput(steerInput + driftAngle * counterSteeringFactor);

    const bool idle =
        throttleInput == 0.0f && handbrakeInput == 0.0f && handBrakePlusInput == 0.0f && brakeInput == 0.0f;
    // Coasting means that no pedal or brake button is used while the car still moves. The value is
    // exactly 0 or 1, which UpdateWheels relies on when it compares it with 1.
    slowDownInput = idle && speed != 0.0f ? 1.0f : 0.0f;

    const Engine::Vector3 localVelocity =
        rigid ? transform().InverseTransformDirection(rigid->Velocity()) : Engine::Vector3::Zero();
    // Braking on below 1 m/s forward engages reverse. In reverse the throttle comes from pulling
    // back, so letting go while rolling back slower than 1 m/s returns to first gear. The
    // changingGear test keeps a second shift from starting during the first.
    if (brakeInput > 0.0f && localVelocity.z < 1.0f && canGoReverseNow && automatic && !changingGear &&
        direction != -1) {
        ChangeGear(-1);
    } else if (throttleInput < 0.1f && localVelocity.z > -1.0f && direction == -1 && !changingGear && automatic) {
        ChangeGear(0);
    }

    const float frameTime = Engine::Time::DeltaTime();
    // Full throttle raises this from 0 to 1 in one second and half throttle in two; without
    // throttle it drops by 1 per second. UpdateClutch uses the launch slip in first gear as long
    // as it is above 0.
    launched = Clamp01(launched + (throttleInput > 0.0f ? throttleInput * frameTime : -frameTime));

    if (auto* parts = modelComponent.Get()) {
        // Pulling back also lights the rear in reverse, where it is the throttle. The handbrake
        // button alone does not.
        if (auto* light = parts->rearLight.Get())
            light->SetActive(brakeInput > 0.0f || handbrakeInput > 0.0f || vertical < 0.0f);
    }
}

// ---- Gear shift ----

void CarController::ChangeGear(int gear) { gearShift = StartRoutine(ChangingGear(gear)); }

Engine::Routine CarController::ChangingGear(int gear) {
    changingGear = true;
    if (auto* parts = modelComponent.Get()) parts->PlayExhaustVFXs();
    // Gear and direction stay as they were until the wait is over. Meanwhile changingGear cuts the
    // throttle, opens the clutch in higher gears and blocks further automatic shifts.
    co_await Engine::Delay(gear == -1 ? gearShiftingBackwardDelay : gearShiftingDelay);
    if (gear == -1) {
        currentGear = 0;
        direction = -1;
    } else {
        currentGear = gear;
        direction = 1;
    }
    // Comes after both branches so that neutral wins over either direction; a direction of 0 then
    // multiplies the drive torque to nothing.
    if (NGear) direction = 0;
    changingGear = false;
    gearShift = {};
}

// ---- Physics step ----

float CarController::PoweredWheelRpm() const {
    float sum = 0.0f;
    for (const auto& wheel : allWheelColliders) {
        if (!wheel || !wheel->canPower) continue;
        if (auto* collider = wheel->wheelCollider()) sum += collider->Rpm();
    }
    // Gives the mean over the powered wheels. FixedUpdate must have counted them before this, and
    // the lower bound of 1 avoids dividing by zero when no wheel is powered.
    return sum / Clamp(static_cast<float>(poweredWheels), 1.0f, Engine::Mathf::Infinity);
}

void CarController::FixedUpdate() {
    Engine::Rigidbody* body = rigid.Get();
    if (!body) return;
    // A locked car is stopped and frozen again in each step, and nothing below runs, so engine
    // speed, gear and clutch keep their last values.
    if (!isMovable) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
        return;
    }
    body->SetConstraints(Engine::RigidbodyConstraints::None);

    // With automatic generation off, a new peak torque alone does not rebuild the curve. The old
    // values are refreshed below in any case, so switching it on later does not pick up that
    // earlier change.
    const bool peakChanged = autoGenerateEngineRPMCurve && maxEngineTorque != oldEngineTorque;
    if (peakChanged || maxEngineTorqueAtRPM != oldMaxTorqueAtRPM || minEngineRPM != oldMinEngineRPM ||
        maxEngineRPM != oldMaxEngineRPM) {
        CreateEngineCurve();
    }
    oldEngineTorque = maxEngineTorque;
    oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
    oldMinEngineRPM = minEngineRPM;
    oldMaxEngineRPM = maxEngineRPM;
    // Built once and then kept, so later changes to gear count, top speed or threshold have no
    // effect while the table is filled.
    if (gears.empty()) gears = BuildGears(totalGears, maxspeed, gearShiftingThreshold);
    // Counted before PoweredWheelRpm and UpdateWheels, which both divide by it.
    poweredWheels = 0;
    for (const auto& wheel : allWheelColliders) {
        if (wheel && wheel->canPower) ++poweredWheels;
    }

    const float dt = Engine::Time::FixedDeltaTime();
    speed = body->Velocity().Magnitude() * kMsToKmh;
    // The steering limit narrows with speed: with the defaults it is 40 degrees at rest, 22.5 at
    // 100 km/h and 5 at 200 km/h.
    maximumSteerAngle = Lerp(orgSteerAngle, maxSteerAngleAtSpeed, speed / atSpeed);
    const float wheelRpm = PoweredWheelRpm();
    UpdateEngine(dt, wheelRpm);
    const float forwardVelocity = transform().InverseTransformDirection(body->Velocity()).z;
    // Without autoReverse the brake has to be let go first. Braking from speed clears the
    // permission, and holding on to a standstill does not restore it; easing the brake under 0.5
    // below 5 km/h does.
    if (autoReverse || (brakeInput < 0.5f && speed < 5.0f)) {
        canGoReverseNow = true;
    } else if (brakeInput > 0.0f && forwardVelocity > 1.0f) {
        canGoReverseNow = false;
    }

    if (auto* sound = carSoundController.Get())
        sound->HandleEngineSound(throttleInput, engineRPM, maxEngineRPM, currentGear);
    UpdateWheels();
    if (auto* sound = carSoundController.Get()) sound->HandleTyreScreechSound(allWheelColliders);
    if (automaticGear) UpdateGearbox();
    // Runs after the engine and wheels, so the new clutch position takes effect on them in the
    // next step.
    if (useAutomaticClutch) UpdateClutch(dt, wheelRpm);
    ApplyAntiRoll();

    isGrounded = true;
    for (const auto* wheel :
         {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider, &RearRightWheelCollider}) {
        Engine::WheelCollider* collider = *wheel ? (*wheel)->wheelCollider() : nullptr;
        // A missing wheel or collider counts as off the ground, which also switches the steering
        // assist off.
        if (!collider || !collider->IsGrounded()) isGrounded = false;
    }

    float rearRightSlip = 0.0f;
    if (RearRightWheelCollider) {
        if (auto* collider = RearRightWheelCollider->wheelCollider()) {
            if (auto hit = collider->GetGroundHit()) rearRightSlip = hit->sidewaysSlip;
        }
    }
    driftingNow = std::fabs(rearRightSlip) > kDriftingNowSlip;
    // A sideways slip of 0.4 gives 0.3, which ReceiveInput adds to the steering. At 10 km/h or
    // less it is 0, so slip at walking pace does not turn the wheels.
    driftAngle = speed > kDriftAngleMinSpeed ? rearRightSlip * kDriftAngleFactor : 0.0f;

    if (angularDragHelper) body->SetAngularDrag(Lerp(0.0f, 10.0f, speed * angularDragHelperStrength / 1000.0f));
    // The yaw help needs both steering and throttle and changes sign in reverse. Its factor falls
    // from 1.5 at rest to 1 at 50 km/h and 0.5 at 100 km/h.
    if (applyRelativeTorque && isGrounded) {
        const float assist =
            steerInput * throttleInput * static_cast<float>(direction) * Lerp(1.5f, 0.5f, speed / 100.0f);
        body->AddRelativeTorque(Engine::Vector3::Up() * assist, Engine::ForceMode::Acceleration);
    }
    if (auto* marker = COM.Get()) {
        // A marker on the car itself gives its place exactly; through the world it would differ in
        // the last bits every step, and every change rebuilds the body.
        const Engine::Transform& m = marker->transform();
        body->SetCenterOfMass(m.Parent() == &transform() ? m.LocalPosition()
                                                         : transform().InverseTransformPoint(m.Position()));
    }
    // Presses along the car's own down axis and grows linearly with speed: 2500 N at 100 km/h with
    // the default setting.
    body->AddRelativeForce(Engine::Vector3::Down() * (speed * downForce));
}

void CarController::UpdateEngine(float dt, float wheelRpm) {
    // An open clutch lets the throttle set the engine speed, up to 7500 rpm by default; a closed
    // one ties it to the wheels. In first of six gears with the clutch closed, 300 wheel rpm aims
    // at 1000 + 3.23 * 300 * 4.35, about 5215 rpm.
    const float target = Lerp(minEngineRPM, maxEngineRPM + kRpmHeadroom, clutchInput * throttleInput) +
                         finalRatio * std::fabs(wheelRpm) * CurrentGearRatio() * (1.0f - clutchInput);
    engineRPM = Engine::Mathf::DampedApproach(engineRPM, target, engineInertia, dt);
    engineRPM = Clamp(engineRPM, 0.0f, maxEngineRPM + kRpmHeadroom);
}

void CarController::UpdateWheels() {
    const float share = Clamp(static_cast<float>(poweredWheels), 1.0f, Engine::Mathf::Infinity);
    // At 4500 rpm in first of six gears this is 250 * 4.35 * 3.23, about 3513 N·m. Two powered
    // wheels with multiplier 1 get about 1756 each at full throttle with the clutch closed.
    const float engineTorque = engineTorqueCurve.Evaluate(engineRPM) * CurrentGearRatio() * finalRatio;
    for (const auto& ref : allWheelColliders) {
        MyWheelCollider* wheel = ref.Get();
        if (!wheel) continue;
        if (wheel->canPower) {
            const float drive = wheel->powerMultiplier * static_cast<float>(direction) * (1.0f - clutchInput);
            wheel->ApplyMotorTorque(throttleInput * drive * engineTorque / share);
        }
        if (wheel->canSteer) wheel->ApplySteering(steerInput * wheel->steeringMultiplier, maximumSteerAngle);

        // First match wins; a wheel without the matching flag keeps its brake torque.
        if (handBrakePlusInput > 0.5f) {
            if (wheel->canHandbrake)
                wheel->ApplyBrakeTorque(brakeTorque * handBrakePlusInput * wheel->handBrakePlusMultiplier);
        } else if (handbrakeInput > 0.5f) {
            if (wheel->canHandbrake) wheel->ApplyBrakeTorque(brakeTorque * handbrakeInput * wheel->handbrakeMultiplier);
        } else if (brakeInput >= 0.05f) {
            if (wheel->canBrake) wheel->ApplyBrakeTorque(brakeTorque * brakeInput * wheel->brakingMultiplier);
        } else if (slowDownInput == 1.0f) {
            if (wheel->canBrake) wheel->ApplyBrakeTorque(dragBrake * 1.0f * wheel->brakingMultiplier);
        } else {
            wheel->ApplyBrakeTorque(0.0f);
        }

        // Runs after the brake chain, so a wheel lacking a role ends the step with that role's
        // value at zero, whatever was applied before.
        if (!wheel->canPower) wheel->ApplyMotorTorque(0.0f);
        if (!wheel->canBrake) wheel->ApplyBrakeTorque(0.0f);
        if (!wheel->canSteer) wheel->ApplySteering(0.0f, 0.0f);
    }
}

void CarController::UpdateGearbox() {
    const int n = static_cast<int>(gears.size());
    // Both speed and rpm must reach their marks, so wheels spinning at low speed do not cause an
    // upshift. The bound of n - 1 also keeps an empty table from being read.
    if (currentGear < n - 1 && !changingGear && direction == 1 &&
        speed >= static_cast<float>(gears[static_cast<std::size_t>(currentGear)].targetSpeedForNextGear) &&
        engineRPM >= gearShiftUpRPM && (!semiAutomaticGear || direction != -1)) {
        ChangeGear(currentGear + 1);
    }
    // Compares with the shift point of the gear below: third gear drops to second under 36 km/h in
    // the default table. The distance between 3000 rpm here and 5250 for shifting up keeps the box
    // from jumping back and forth.
    if (currentGear > 0 && currentGear < n && !changingGear && direction != -1 &&
        speed < static_cast<float>(gears[static_cast<std::size_t>(currentGear - 1)].targetSpeedForNextGear) &&
        engineRPM <= gearShiftDownRPM) {
        ChangeGear(currentGear - 1);
    }
}

void CarController::UpdateClutch(float dt, float wheelRpm) {
    if (currentGear > 0) {
        clutchInput = Lerp(clutchInput, changingGear ? 1.0f : 0.0f, dt * 5.0f);
    } else if (launched > 0.0f) {
        const float firstTarget = gears.empty() ? 0.0f : static_cast<float>(gears.front().targetSpeedForNextGear);
        // A first gear without a shift point counts as fully launched.
        const float progress = firstTarget > 0.0f ? wheelRpm / firstTarget : 1.0f;
        // In first gear the clutch is fully open without throttle and bites as throttle is given:
        // at rest, half throttle aims at 0.625 and full throttle at clutchInertia, 0.25.
        const float target = Lerp(1.0f, Lerp(clutchInertia, 0.0f, progress), std::fabs(throttleInput));
        clutchInput = Lerp(clutchInput, target, dt * 100.0f);
    } else if (speed > 0.0f) {
        // Rolling in first with the launch used up, the clutch closes further the faster the car
        // goes: the goal is 0.25 at 4 km/h and 0.05 at 20 km/h. Below 1 km/h the goal exceeds 1,
        // which the final clamp catches.
        clutchInput = Lerp(clutchInput, 1.0f / speed, dt * 5.0f);
    } else if (dt > 0.0f) {
        clutchInput = 1.0f;  // the approach towards 1 / 0 reaches the open clutch at once
    }
    // Overrides the branches above, so the brake button or neutral cuts the drive at once instead
    // of gradually.
    if (handbrakeInput >= 0.1f || NGear) clutchInput = 1.0f;
    clutchInput = Clamp01(clutchInput);
}

// Resists body roll by comparing the suspension travel of wheel pairs. The body is not tested here
// because FixedUpdate, the only caller, returns early without one.
void CarController::ApplyAntiRoll() {
    Engine::Rigidbody* body = rigid.Get();
    struct Side {
        MyWheelCollider* wheel = nullptr;
        Engine::WheelCollider* collider = nullptr;
        bool grounded = false;
        float travel = 1.0f;  // 0 compressed .. 1 extended
    };
    const auto measure = [](const Engine::Ref<MyWheelCollider>& ref) {
        Side side;
        side.wheel = ref.Get();
        side.collider = side.wheel ? side.wheel->wheelCollider() : nullptr;
        if (!side.collider) return side;
        if (auto hit = side.collider->GetGroundHit()) {
            side.grounded = true;
            const float y = side.collider->transform().InverseTransformPoint(hit->point).y;
            const float distance = side.collider->SuspensionDistance();
            // With radius 0.35, suspension distance 0.2 and contact 0.45 below the collider's
            // origin the travel is (0.45 - 0.35) / 0.2 = 0.5. A distance of 0 is caught to avoid
            // the division.
            side.travel = distance > 0.0f ? (-y - side.collider->Radius()) / distance : 0.0f;
        }
        return side;
    };
    const Side fl = measure(FrontLeftWheelCollider);
    const Side fr = measure(FrontRightWheelCollider);
    const Side rl = measure(RearLeftWheelCollider);
    const Side rr = measure(RearRightWheelCollider);
    const float front = (fl.travel - fr.travel) * antiRollFrontHorizontal;
    const float rear = (rl.travel - rr.travel) * antiRollRearHorizontal;
    const float left = (fl.travel - rl.travel) * antiRollVertical;
    const float right = (fr.travel - rr.travel) * antiRollVertical;
    const auto push = [body](const Side& side, float force) {
        // A wheel in the air gets no force, but its travel of 1 still counts in the comparison, so
        // its grounded partner is pushed.
        if (!side.grounded) return;
        const Engine::Transform& t = side.collider->transform();
        body->AddForceAtPosition(t.Up() * force, t.Position());
    };
    // The compressed side is lifted and the extended side pulled down. Travel 0.3 left and 0.8
    // right with stiffness 1000 gives front = -500, so 500 N up on the left and 500 N down on the
    // right.
    push(fl, -front);
    push(fr, front);
    push(rl, -rear);
    push(rr, rear);
    push(fl, -left);
    push(rl, left);
    push(fr, -right);
    push(rr, right);
}

// ---- Flip reset ----

void CarController::Update() { CheckFlip(Engine::Time::DeltaTime()); }

bool CarController::Tilted() {
    const std::uint64_t version = transform().WorldVersion();
    // The angles are worked out again only when the pose version has changed; tiltKnown forces the
    // first calculation.
    if (!tiltKnown || version != tiltVersion) {
        const Engine::Vector3 euler = transform().EulerAngles();
        const bool pitchFlat = RoundToFlipResolution(euler.x) == kFlipRollDegrees;
        const bool rollFlat = RoundToFlipResolution(euler.z) == kFlipRollDegrees;
        // Exactly one of the two must read 180. Pitch and roll both at 180 amount to a plain turn
        // about the vertical axis, so that car stands upright.
        tilted = pitchFlat != rollFlat;
        tiltVersion = version;
        tiltKnown = true;
    }
    return tilted;
}

void CarController::CheckFlip(float frameTime) {
    if (!Tilted()) return;
    // Not cleared when the car rights itself: upside-down time adds up until a reset.
    if (resetTimer <= resetTime) resetTimer += frameTime;
    if (resetTimer <= resetTime) return;

    // Starts the count afresh, so the next reset again needs the full upside-down time.
    resetTimer = 0.0f;
    if (auto* body = rigid.Get()) {
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
    engineRPM = 0.0f;
    speed = 0.0f;
    const Engine::Vector3 euler = transform().EulerAngles();
    transform().SetEulerAngles({0.0f, -euler.y, 0.0f});
    const Engine::Vector3 position = transform().Position();
    // Keeps x and z, so the car comes back where it lay, at a fixed world height.
    transform().SetPosition({position.x, kFlipResetHeight, position.z});
    blink = StartRoutine(Blink());
}

Engine::Routine CarController::Blink() {
    float timer = 0.0f;
    int toggles = 0;
    while (toggles < kBlinkCount) {
        if (timer >= kBlinkInterval) {
            if (auto* parts = modelComponent.Get()) parts->gameObject().SetActive(!parts->gameObject().ActiveSelf());
            timer = 0.0f;
            // Counted even without a model, so the loop still ends. The even number of toggles
            // leaves a visible model visible.
            ++toggles;
        } else {
            timer += Engine::Time::DeltaTime();
        }
        co_await Engine::NextFrame();
    }
    if (auto* body = rigid.Get()) body->SetConstraints(Engine::RigidbodyConstraints::None);
    blink = {};
}

}  // namespace Zorvik::Car
