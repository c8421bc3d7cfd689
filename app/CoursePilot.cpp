#include "app/CoursePilot.h"

#include <algorithm>
#include <cmath>

#include "driving/car/CarController.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/IConeTransfrom.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace Zorvik::App {

using Engine::KeyCode;
using Engine::Vector3;

namespace {

constexpr float kLineOffset = 3.0f;     // pass point this far out along the cone's pass line (m)
constexpr float kLookAhead = 7.0f;      // aim this far ahead along the approach line (m)
constexpr float kCrossBeyond = 5.0f;    // the aim goes no farther than this past the line (m)
constexpr float kStuckSpeed = 2.0f;     // km/h below which a pressed throttle means stuck
constexpr float kStuckAfter = 1.5f;     // s of that before reversing
constexpr float kReverseFor = 1.2f;     // s of reversing

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

Vector3 CoursePilot::AimOnLine(Vector3 car, Vector3 linePoint, Vector3 travel) {
    const Vector3 offset = Flat(car - linePoint);
    const float progress = Vector3::Dot(offset, travel);  // signed distance along travel (m)
    const float lateral = (offset - travel * progress).Magnitude();
    const float ahead = std::min(progress + std::max(kLookAhead, 0.6f * lateral), kCrossBeyond);
    return linePoint + travel * ahead;
}

CoursePilot::Aim CoursePilot::NextAim() const {
    Aim aim;
    const Core::GameManager* run = Core::GameManager::Instance();
    if (!run || !run->trackSpawner) return aim;
    const Core::TrackSpawner& course = *run->trackSpawner;
    const auto* car = dynamic_cast<const Car::CarController*>(run->Car());
    if (!car) return aim;
    const Vector3 carPosition = car->transform().Position();
    const Core::ConeManager* cones = course.coneManager.Get();
    if (cones && cones->Index() < static_cast<int>(cones->ConeCount())) {
        const Core::IConeTransfrom* cone = cones->GetCone(static_cast<std::size_t>(cones->Index()));
        if (!cone) return aim;
        // The pass line runs from the cone to its left; a clockwise cone is crossed along its
        // forward axis, the others against it.
        aim.travel = Flat(cone->startTransformForward() * (cone->IsClockwise() ? 1.0f : -1.0f)).Normalized();
        const Vector3 linePoint = cone->position() - cone->startTransformRight() * kLineOffset;
        aim.point = AimOnLine(carPosition, linePoint, aim.travel);
        aim.valid = true;
        return aim;
    }
    if (const Engine::GameObject* gate = course.FinishPoint()) {
        const Vector3 centre = gate->transform().Position();
        Vector3 forward = Flat(gate->transform().Forward()).Normalized();
        if (Vector3::Dot(Flat(centre - carPosition), forward) < 0.0f) forward = -forward;
        aim.travel = forward;
        aim.point = AimOnLine(carPosition, centre, forward);
        aim.valid = true;
    }
    return aim;
}

void CoursePilot::Update() {
    const Core::GameManager* run = Core::GameManager::Instance();
    const auto* car = run ? dynamic_cast<const Car::CarController*>(run->Car()) : nullptr;
    const Aim aim = NextAim();
    if (!car || !aim.valid || !Core::StartManager::IsGamePlaying || !run->IsTimeMoving()) {
        ReleaseAll();
        return;
    }
    const Engine::Transform& body = car->transform();
    const Vector3 heading = Flat(body.Forward()).Normalized();
    const Vector3 toAim = Flat(aim.point - body.Position()).Normalized();
    // Positive: the aim lies to the right (seen from above, y up).
    float error = Vector3::Angle(heading, toAim);
    if (Vector3::Cross(heading, toAim).y < 0.0f) error = -error;

    const float dt = Engine::Time::DeltaTime();
    const float speed = std::fabs(car->Speed());
    if (reverseTime > 0.0f) {
        reverseTime -= dt;
        // Backing out turns the nose toward the aim with the wheels the other way.
        Hold(KeyCode::UpArrow, false);
        Hold(KeyCode::DownArrow, true);
        Hold(KeyCode::Space, false);
        Hold(KeyCode::LeftArrow, error > 0.0f);
        Hold(KeyCode::RightArrow, error < 0.0f);
        return;
    }

    const float wanted = std::fabs(error) > cornerAngle ? cornerSpeed : cruiseSpeed;
    const bool throttle = speed < wanted;
    Hold(KeyCode::UpArrow, throttle);
    Hold(KeyCode::DownArrow, false);
    Hold(KeyCode::Space, speed > wanted + 12.0f);
    Hold(KeyCode::RightArrow, error > steerDeadBand);
    Hold(KeyCode::LeftArrow, error < -steerDeadBand);

    stuckTime = throttle && speed < kStuckSpeed ? stuckTime + dt : 0.0f;
    if (stuckTime > kStuckAfter) {
        stuckTime = 0.0f;
        reverseTime = kReverseFor;
    }
}

void CoursePilot::OnDisable() { ReleaseAll(); }

void CoursePilot::Hold(KeyCode key, bool down) {
    const auto it = std::find(kKeys.begin(), kKeys.end(), key);
    if (it == kKeys.end()) return;
    bool& state = held[static_cast<std::size_t>(it - kKeys.begin())];
    if (state == down) return;
    state = down;
    if (down) ++keyPresses;
    Engine::Input::System().QueueKey(key, down);
}

void CoursePilot::ReleaseAll() {
    for (KeyCode key : kKeys) Hold(key, false);
}

}  // namespace Zorvik::App
