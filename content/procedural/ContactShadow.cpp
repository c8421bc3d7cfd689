#include "content/procedural/ContactShadow.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "content/procedural/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

ContactShadow& ContactShadow::Add(Engine::Transform& parent, float sizeX, float sizeZ, float darkness,
                                  Engine::Vector3 offset) {
    Engine::MeshRenderer& quad = ModelKit::AddBlobShadow(parent, sizeX, sizeZ, darkness, offset);
    ContactShadow& shadow = quad.gameObject().AddComponent<ContactShadow>();
    shadow.offset = offset;
    shadow.Follow();
    return shadow;
}

void ContactShadow::Follow() {
    Engine::Transform& t = transform();
    const Engine::Transform* parent = t.Parent();
    if (!parent) return;
    // A resting parent (a cone standing on the course) leaves its shadow where it is.
    const bool same = parent == placedUnder_ && t.Version() == placedVersion_;
    const std::uint64_t parentVersion = parent->WorldVersion();
    if (same && parentVersion == placedParentVersion_ && SameBits(offset, placedFrom_.offset) &&
        SameBits(groundY, placedFrom_.groundY))
        return;
    const Inputs inputs{parent->Position(), parent->Rotation(), parent->LossyScale(), offset, groundY};
    // A parent written again with the same pose (a body held still) changes nothing either.
    if (same && SameBits(inputs, placedFrom_)) {
        placedParentVersion_ = parentVersion;
        return;
    }
    const Engine::Quaternion rotation = inputs.parentRotation;
    const Engine::Vector3 centre = inputs.parentPosition + rotation * offset;
    // Only the parent's heading counts; a parent pointing straight up or down keeps the last one.
    const Engine::Vector3 forward = rotation * Engine::Vector3::Forward();
    Engine::Quaternion flat = t.Rotation();
    if (forward.x * forward.x + forward.z * forward.z > 1e-4f) {
        const float yaw = std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>;
        flat = Engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    }
    t.SetPositionAndRotation({centre.x, groundY + kLift, centre.z}, flat);
    placedUnder_ = parent;
    placedFrom_ = inputs;
    placedParentVersion_ = parentVersion;
    placedVersion_ = t.Version();
}

}  // namespace Zorvik::Content
