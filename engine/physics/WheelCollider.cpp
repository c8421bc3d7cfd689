/*
 * Clamps a wheel's settings as they are stored and derives its readings from the state the physics
 * world last left in it, simulating nothing itself.
 */
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

// Starts hanging at full travel, not at the field's 0, which means fully compressed.
WheelCollider::WheelCollider() { extension_ = suspensionDistance_; }

std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(Vector3 /*lossyScale*/) const { return nullptr; }

void WheelCollider::SetRadius(float metres) { radius_ = std::max(metres, 1e-3f); }

void WheelCollider::SetSuspensionDistance(float metres) {
    suspensionDistance_ = std::max(metres, 0.0f);
    // Shortening the travel to 0.2 pulls a wheel hanging at 0.3 up to 0.2; lengthening leaves it
    // where it is.
    extension_ = std::min(extension_, suspensionDistance_);
}

void WheelCollider::SetMass(float kilograms) { mass_ = std::max(kilograms, 1e-4f); }

void WheelCollider::SetWheelDampingRate(float rate) { wheelDampingRate_ = std::max(rate, 0.0f); }

float WheelCollider::Rpm() const { return spin_ * 60.0f / (2.0f * 3.14159265f); }

std::optional<WheelHit> WheelCollider::GetGroundHit() const {
    if (!grounded_) return std::nullopt;
    return hit_;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    position = t.TransformPoint(center_) - t.Up() * extension_;
    // Read right to left: spin about the wheel's own axle, then steer, then the object's rotation,
    // so steering turns the axle too.
    rotation = (t.Rotation() * Quaternion::Euler(0.0f, steerAngle_, 0.0f) *
                Quaternion::AngleAxis(spinAngle_, Vector3::Right()))
                   .Normalized();
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    static std::uint64_t serial = 0;
    substeps_.speedThreshold = std::max(speedThreshold, 0.0f);
    substeps_.stepsBelow = std::max(stepsBelowThreshold, 1);
    substeps_.stepsAbove = std::max(stepsAboveThreshold, 1);
    // The counter is shared by all wheels, so the highest serial marks the latest call and 0 a
    // wheel never configured.
    substepsSerial_ = ++serial;
}

}  // namespace Engine
