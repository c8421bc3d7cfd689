/*
 * Moves the camera with the car in one of three views and fades a wall that blocks the view.
 * FixedUpdate reads the car into a CarPose, then runs Glide while StartManager::IsCinematic is set
 * and Follow otherwise. Glide eases the camera in and clears that flag on arrival, which hands
 * over to Follow; Follow ends with SeeThrough. The view in cameraType changes through the input
 * manager's event or the view key, and OnReset restores the pose saved in Awake.
 */
#include "driving/camera/CameraController.h"

#include <utility>

#include "driving/car/CarController.h"
#include "driving/core/GameLayers.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TransparentWall.h"
#include "driving/course/TransparentWalls.h"
#include "driving/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Zorvik {

using Core::StartManager;
using Engine::Vector3;

namespace {

// Past the simulation's own bounds of a collider (which hold its margin): far more than the
// rounding of the bounds and of the sight line (m).
constexpr float kSightMargin = 0.05f;

// Whether the segment from a to b may touch the box grown by margin; true whenever unsure (a
// coordinate that is not a number).
bool SegmentMayTouch(const Engine::Bounds& box, Vector3 a, Vector3 b, float margin) {
    // Each axis narrows the part of the segment, as fractions 0 to 1, that lies within the box;
    // the box is missed once enter passes leave. On an axis running from 0 to 10 with a box from 4
    // to 6 and a margin of 0.05, the part is 0.395 to 0.605. A NaN in from or to fails each
    // comparison, so that axis narrows nothing.
    const Vector3 lo = box.Min(), hi = box.Max();
    float enter = 0.0f, leave = 1.0f;
    const auto slab = [&](float from, float to, float low, float high) {
        low -= margin;
        high += margin;
        const float along = to - from;
        // No movement along this axis would mean dividing by zero; the whole segment is either
        // within these limits or outside them.
        if (along == 0.0f) return !(from < low || from > high);
        float t0 = (low - from) / along, t1 = (high - from) / along;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) enter = t0;
        if (t1 < leave) leave = t1;
        return !(enter > leave);
    };
    return slab(a.x, b.x, lo.x, hi.x) && slab(a.y, b.y, lo.y, hi.y) && slab(a.z, b.z, lo.z, hi.z);
}

}  // namespace

// The distance follows the car's forward axis, and a negative direction puts the point at the
// car's other end. The height uses the world's up, so a rolling car does not swing the camera
// sideways.
Vector3 CameraController::ChasePoint(const CarPose& car) const {
    return car.position + car.forward * (chasePosition.z * static_cast<float>(car.direction)) +
           Vector3::Up() * chasePosition.y;
}

Vector3 CameraController::LookPoint(const CarPose& car) const {
    return car.position + car.forward * (lookDistance * static_cast<float>(car.direction));
}

// Uses the car's own up and ignores direction, so the point stays fixed to the body.
Vector3 CameraController::HoodPoint(const CarPose& car) const {
    return car.position + car.forward * hoodPosition.z + car.up * hoodPosition.y;
}

Vector3 CameraController::BirdPoint(const CarPose& car) const {
    return car.position + car.forward * (birdPosition.z * static_cast<float>(car.direction)) +
           Vector3::Up() * birdPosition.y;
}

// The bias is the share of the old position c kept per call: at 0.9, a gap of 10 m shrinks to 9 m.
// It is not scaled by time, so the smoothing depends on the physics step rate. The hood view
// ignores c.
Vector3 CameraController::Target(const CarPose& car, Vector3 c) const {
    switch (cameraType) {
        case CameraType::Hood:
            return HoodPoint(car);
        case CameraType::Bird:
            return c * birdBias + BirdPoint(car) * (1.0f - birdBias);
        case CameraType::Chase:
            break;
    }
    return c * chaseBias + ChasePoint(car) * (1.0f - chaseBias);
}

// Value 0 moves on to 1; from 1 upwards the next view is Chase again.
CameraType CameraController::NextView(CameraType type) {
    const int next = static_cast<int>(type) + 1;
    return next >= 2 ? CameraType::Chase : static_cast<CameraType>(next);
}

void CameraController::Awake() {
    instance = this;
    if (auto* input = Input::InputManager::Instance()) {
        cameraHeight = input->UpdateCameraHeight.Subscribe(*this, [this](int view) { ChangeCameraHeight(view); });
    } else {
        Engine::Log::Warning("The camera woke before the input manager; the view stays as set");
    }
    beginPos = transform().Position();
    beginRot = transform().Rotation();
}

void CameraController::Start() {
    // References already set are kept. cc is resolved first because carObject is taken from it.
    if (!cc) {
        if (auto* run = Core::GameManager::Instance()) cc = dynamic_cast<Car::CarController*>(run->Car());
    }
    if (!carObject) {
        if (auto* car = cc.Get()) carObject = &car->gameObject();
    }
    if (auto* hub = Core::ResetManager::Instance()) reset = hub->Reset.Subscribe(*this, [this] { OnReset(); });
}

void CameraController::OnDestroy() {
    cameraHeight.Disconnect();
    reset.Disconnect();
    if (instance == this) instance.Reset();
}

void CameraController::ChangeCameraHeight(int view) {
    // A stored view outside the three (an old or edited preference) would leave no view to
    // follow with: the chase view stands in.
    const bool known = view >= static_cast<int>(CameraType::Chase) && view <= static_cast<int>(CameraType::Bird);
    cameraType = known ? static_cast<CameraType>(view) : CameraType::Chase;
}

void CameraController::ChangeCamera() { cameraType = NextView(cameraType); }

void CameraController::OnReset() {
    transform().SetPositionAndRotation(beginPos, beginRot);
    // Makes Glide wait its full delay again; IsCinematic is not changed here.
    timerDelay = 0.0f;
}

CameraController::CarPose CameraController::ReadCar() const {
    CarPose pose;
    if (auto* car = carObject.Get()) {
        const Engine::Transform& t = car->transform();
        pose.position = t.Position();
        pose.forward = t.Forward();
        pose.up = t.Up();
    }
    if (auto* controller = cc.Get()) pose.direction = controller->direction;
    return pose;
}

void CameraController::Update() {
    // The keyboard's camera key does what the HUD's camera button does.
    if (Engine::Input::GetKeyDown(changeViewKey)) ChangeCamera();
}

void CameraController::FixedUpdate() {
    if (!StartManager::FinishPopup) return;
    if (!carObject) return;
    const CarPose car = ReadCar();
    if (!StartManager::IsCinematic) {
        Follow(car);
    } else {
        Glide(car, Engine::Time::DeltaTime());
    }
}

// Call this after moving the camera, since the direction is taken from its current position. The
// limit is a squared distance, so it stands for 0.00001 m.
void CameraController::LookAt(Vector3 point) {
    // Looking at a point the camera stands on has no direction: keep the current rotation.
    if ((point - transform().Position()).SqrMagnitude() > 1e-10f) transform().LookAt(point);
}

void CameraController::Follow(const CarPose& car) {
    Engine::Transform& self = transform();
    switch (cameraType) {
        case CameraType::Chase:
            self.SetPosition(Target(car, self.Position()));
            LookAt(LookPoint(car));
            break;
        case CameraType::Hood:
            self.SetPosition(HoodPoint(car));
            if (auto* body = carObject.Get()) self.SetRotation(body->transform().Rotation());
            break;
        case CameraType::Bird: {
            self.SetPosition(Target(car, self.Position()));
            const Engine::GameObject* lookAt = cc ? cc->cameraLookAt.Get() : nullptr;
            LookAt(lookAt ? lookAt->transform().Position() : car.position);
            break;
        }
    }
    // Runs last because its ray starts from the position and rotation just set.
    SeeThrough();
}

void CameraController::Glide(const CarPose& car, float dt) {
    // Holds the camera still at first. From a zero timer with a delay of 0.5 and steps of 0.25,
    // three calls wait and the fourth moves.
    if (timerDelay <= delayTime) {
        timerDelay += dt;
        return;
    }
    Engine::Transform& self = transform();
    const Vector3 target = Target(car, self.Position());
    const Vector3 next =
        Engine::Mathf::SmoothDamp(self.Position(), target, currentVelocityPosition, glideSmoothTime, glideMaxSpeed, dt);
    self.SetPosition(next);
    if (cameraType == CameraType::Hood) {
        if (auto* body = carObject.Get()) self.SetEulerAngles(body->transform().EulerAngles());
    } else {
        LookAt(LookPoint(car));
    }
    // Arrival is measured to the target of this step, which in the chase and bird views is already
    // blended with the camera's old position.
    if (Vector3::Distance(next, target) < glideEndDistance) StartManager::IsCinematic = false;
}

// A cheap test that spares the raycast when no wall's bounds come near the sight line. It may
// answer true for a ray that misses, but a false skips the ray, so the bounds must be current and
// each wall must be in the TransparentWalls module.
bool CameraController::WallMayBeHit(Vector3 origin, Vector3 direction, float distance) {
    // Brought up to date as the ray would, so the bounds below are the ones it would meet.
    Engine::Physics::SyncTransforms();
    const auto* walls = Engine::Runtime::Current().FindModule<Core::TransparentWalls>();
    if (!walls) return false;
    const Vector3 end = origin + direction.Normalized() * distance;
    for (Core::TransparentWall* wall : walls->All()) {
        for (const Engine::Collider* collider : wall->Colliders()) {
            if (SegmentMayTouch(collider->GetBounds(), origin, end, kSightMargin)) return true;
        }
    }
    return false;
}

void CameraController::SeeThrough() {
    Engine::Transform& self = transform();
    const Engine::GameObject* car = carObject.Get();
    if (!car) return;
    // The ray runs along the camera's forward axis, not straight at the car; this distance only
    // limits its length, so walls farther off are left alone.
    const float distance = Vector3::Distance(self.Position(), car->transform().Position());
    Core::TransparentWall* wall = nullptr;
    if (WallMayBeHit(self.Position(), self.Forward(), distance)) {
        if (auto hit = Engine::Physics::Raycast(self.Position(), self.Forward(), distance,
                                                Core::GameLayers::Mask(wallLayer))) {
            // Anything else on the walls' layer is not a wall to fade: ignore it.
            if (Engine::GameObject* object = hit->gameObject()) wall = object->GetComponent<Core::TransparentWall>();
        }
    }
    Core::TransparentWall* previous = transparentWall.Get();
    if (wall) {
        // Moving from one wall to another gives the first its colour back.
        if (previous && previous != wall) previous->DisableTransparent();
        transparentWall = wall;
        wall->EnableTransparent();
    } else if (previous) {
        previous->DisableTransparent();
        transparentWall.Reset();
    }
}

}  // namespace Zorvik
