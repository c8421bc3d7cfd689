#include "driving/car/MyWheelCollider.h"

#include <cmath>
#include <utility>

#include "driving/car/CarController.h"
#include "driving/car/ModelBounds.h"
#include "driving/car/WheelSmoke.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Zorvik::Car {

namespace {

using Engine::Mathf::Clamp;
using Engine::Mathf::Lerp;

constexpr float kMinimumTorque = 1.0f;       // |torque| at or below this is applied as 0 (N·m)
constexpr float kRearSidewaysFactor = 1.2f;  // rear wheels grip sideways this much more
constexpr float kWheelMassShare = 15.0f;     // the wheel weighs the body's mass / this
constexpr float kSmokeSmoothing = 5.0f;      // per second, towards the current slip

}  // namespace

// ---- Cached lookups ----

// Each asks its handle once on the way that is taken every frame.
Engine::WheelCollider* MyWheelCollider::wheelCollider() {
    if (Engine::WheelCollider* kept = wheelCollider_.Get()) return kept;
    wheelCollider_ = GetComponent<Engine::WheelCollider>();
    return wheelCollider_.Get();
}

CarController* MyWheelCollider::carController() {
    if (CarController* kept = carController_.Get()) return kept;
    carController_ = GetComponentInParent<CarController>();
    return carController_.Get();
}

Engine::Rigidbody* MyWheelCollider::rigid() {
    if (Engine::Rigidbody* kept = rigid_.Get()) return kept;
    if (CarController* car = carController()) rigid_ = car->GetComponent<Engine::Rigidbody>();
    return rigid_.Get();
}

bool MyWheelCollider::IsLeftWheel() const { return transform().LocalPosition().x < 0.0f; }

bool MyWheelCollider::IsRearWheel() {
    CarController* car = carController();
    return car && IsRearOf(*car);
}

bool MyWheelCollider::IsRearOf(const CarController& car) const {
    return car.RearLeftWheelCollider == this || car.RearRightWheelCollider == this;
}

// ---- Requests of the car ----

bool MyWheelCollider::OverTorque() {
    CarController* car = carController();
    if (!car) return true;
    return car->speed > car->maxspeed || !car->engineRunning;
}

void MyWheelCollider::ApplyMotorTorque(float torque) {
    if (OverTorque()) torque = 0.0f;
    if (auto* collider = wheelCollider()) collider->SetMotorTorque(std::fabs(torque) > kMinimumTorque ? torque : 0.0f);
}

void MyWheelCollider::ApplyBrakeTorque(float torque) {
    if (auto* collider = wheelCollider()) collider->SetBrakeTorque(std::fabs(torque) > kMinimumTorque ? torque : 0.0f);
}

void MyWheelCollider::ApplySteering(float steerInput, float angle) {
    Engine::WheelCollider* collider = wheelCollider();
    if (!collider) return;
    if (steerInput == 0.0f) {
        collider->SetSteerAngle(0.0f);
        return;
    }
    // The wheel on the inside of the turn turns further.
    const bool left = IsLeftWheel();
    const bool outer = steerInput > 0.0f ? left : !left;
    const float ackermann = outer ? kOuterAckermann : kInnerAckermann;
    collider->SetSteerAngle(steerInput * ackermann * (angle * kSteerScale));
}

void MyWheelCollider::EnableSmokeParticle() { WheelSmoke::Play(particleSmoke.Get()); }

void MyWheelCollider::DisableSmokeParticle() { WheelSmoke::Stop(particleSmoke.Get()); }

void MyWheelCollider::OnResetGame() {
    if (auto* collider = wheelCollider()) {
        collider->SetMotorTorque(0.0f);
        collider->SetBrakeTorque(0.0f);
        collider->SetSteerAngle(0.0f);
    }
    wheelRPM2Speed = 0.0f;
    // The car is put back above the start with its wheels in the air, where a rear wheel keeps
    // its last reading: a drift of the old run must not carry over into the new one.
    isDrifting = false;
    totalSlip = 0.0f;
    // Until the next physics step the collider still holds the contact of the old run.
    contactStale = true;
    DisableSmokeParticle();
}

// ---- Life cycle ----

void MyWheelCollider::Start() {
    Engine::WheelCollider* collider = wheelCollider();
    if (collider) collider->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubstepsBelow, kSubstepsAbove);
    particleSmoke = WheelSmoke::Find(transform());

    physicsFrictions = GroundMaterialFrictions{};
    if (IsRearWheel()) physicsFrictions.sidewaysStiffness *= kRearSidewaysFactor;

    allWheelColliders.clear();
    CarController* car = carController();
    if (car) {
        for (MyWheelCollider* wheel : car->GetComponentsInChildren<MyWheelCollider>(true))
            allWheelColliders.emplace_back(wheel);
    }
    if (collider) {
        if (Engine::Rigidbody* body = rigid()) collider->SetMass(body->Mass() / kWheelMassShare);
    }
    CreatePivot();
    if (car && car->overrideWheels) ApplyRoles();
    isDrifting = false;
    if (auto* hub = Core::ResetManager::Instance())
        resetConnection = hub->Reset.Subscribe(*this, [this] { OnResetGame(); });
}

void MyWheelCollider::CreatePivot() {
    Engine::GameObject* model = wheelModel.Get();
    Engine::WheelCollider* collider = wheelCollider();
    if (!model || !collider) return;

    // Centre of what is drawn of the wheel; trails and particles do not count. Without any
    // renderer the pivot starts at the origin.
    const Engine::Vector3 centre = ModelBounds::RendererCentre(*model).value_or(Engine::Vector3::Zero());

    Engine::GameObject& pivot = Engine::GameObject::Create("Pivot_" + model->Name(), nullptr);
    pivot.transform().SetPositionAndRotation(centre, collider->transform().Rotation());
    pivot.transform().SetParent(model->transform().Parent(), true);
    // The visible wheel sits a little outward of the pivot.
    const float outward = pivot.transform().LocalPosition().x > 0.0f ? offset : -offset;
    model->transform().SetPosition(model->transform().Position() + collider->transform().Right() * outward);
    model->transform().SetParent(&pivot.transform(), true);
    wheelModel = &pivot;
}

void MyWheelCollider::ApplyRoles() {
    CarController* car = carController();
    if (!car) return;
    if (car->FrontLeftWheelCollider == this || car->FrontRightWheelCollider == this) {
        canPower = true;
        canSteer = true;
        canBrake = false;
        canHandbrake = false;
        brakingMultiplier = 10.0f;
        canDefaultBrake = false;
    } else if (IsRearWheel()) {
        canPower = false;
        canBrake = true;
        canHandbrake = true;
        brakingMultiplier = 10.0f;
        handbrakeMultiplier = 5.0f;
        handBrakePlusMultiplier = 50.0f;
        canDefaultBrake = true;
    }
}

void MyWheelCollider::FixedUpdate() {
    CarController* car = carController();
    Engine::WheelCollider* collider = wheelCollider();
    if (!car || !collider) return;
    const float dt = Engine::Time::FixedDeltaTime();

    wheelHit = {};
    const bool stale = std::exchange(contactStale, false);
    isGrounded = !stale && collider->GetGroundHit(wheelHit);
    wheelRPM2Speed =
        stale ? 0.0f
              : Clamp(collider->Radius() * 6.28f * collider->Rpm() * 60.0f / 1000.0f, 0.0f, Engine::Mathf::Infinity);
    UpdateGrip(*car, *collider);
    UpdateSmoke(*car, dt);
}

void MyWheelCollider::UpdateGrip(CarController& car, Engine::WheelCollider& collider) {
    const bool rear = IsRearOf(car);
    const float grip = rear && car.HandBrakePlusInput() > kHandbrakeGripInput ? kHandbrakeGrip : 1.0f;
    forwardFrictionCurve = collider.ForwardFriction();
    forwardFrictionCurve.stiffness = physicsFrictions.forwardStiffness;
    sidewaysFrictionCurve = collider.SidewaysFriction();
    sidewaysFrictionCurve.stiffness = grip * physicsFrictions.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    collider.SetForwardFriction(forwardFrictionCurve);
    collider.SetSidewaysFriction(sidewaysFrictionCurve);
    collider.SetWheelDampingRate(physicsFrictions.damp);
}

void MyWheelCollider::UpdateSmoke(CarController& car, float dt) {
    const bool quiet = Core::StartManager::IsCinematic || !car.IsMovable();
    if (isGrounded) {
        const float slip = (std::fabs(wheelHit.forwardSlip) + std::fabs(wheelHit.sidewaysSlip)) * 0.5f;
        totalSlip = Lerp(totalSlip, slip, dt * kSmokeSmoothing);
        // Front wheels never report a drift; a rear wheel in the air keeps its last reading.
        if (IsRearOf(car)) isDrifting = std::fabs(wheelHit.sidewaysSlip) > kDriftSlip;
        if (totalSlip > physicsFrictions.slip && !quiet) {
            WheelSmoke::Play(particleSmoke.Get());
        } else if (WheelSmoke::IsPlaying(particleSmoke.Get())) {
            WheelSmoke::Stop(particleSmoke.Get());
        }
    }
    if (quiet) DisableSmokeParticle();
}

// ---- Visible wheel ----

void MyWheelCollider::Update() {
    CarController* car = carController();
    if (!car || !car->enabled()) return;
    if (!wheelModel) {
        SetEnabled(false);
        return;
    }
    AlignModel();
}

void MyWheelCollider::AlignModel() {
    Engine::WheelCollider* collider = wheelCollider();
    Engine::GameObject* pivot = wheelModel.Get();
    if (!collider || !pivot) return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    collider->GetWorldPose(position, rotation);
    const bool left = IsLeftWheel();
    const Engine::Transform& wheel = transform();
    const Engine::Vector3 right = wheel.Right();
    position += right * (left ? offset : -offset);
    // Without caster and camber (every car so far) both tilts are no turn at all.
    if (caster != 0.0f || camber != 0.0f) {
        const float side = left ? -1.0f : 1.0f;
        rotation = Engine::Quaternion::AngleAxis(side * caster, right) *
                   Engine::Quaternion::AngleAxis(side * camber, wheel.Forward()) * rotation;
    }
    pivot->transform().SetPositionAndRotation(position, rotation);
}

}  // namespace Zorvik::Car
