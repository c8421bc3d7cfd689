// A soft dark patch on the ground under a moving object: a blob-shadow quad that stays flat on
// the road below its parent and turns with it, however the parent tilts or leaves the ground.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Zorvik::Content {

class ContactShadow : public Engine::Behaviour {
public:
    static constexpr float kLift = 0.025f;  // above the ground, clear of its painted lines (m)

    // A shadow of sizeX x sizeZ (m) under parent, centred below offset (parent space).
    static ContactShadow& Add(Engine::Transform& parent, float sizeX, float sizeZ, float darkness,
                              Engine::Vector3 offset = {});

    float groundY = 0.0f;      // height of the ground it lies on (m)
    Engine::Vector3 offset{};  // from the parent's origin, in the parent's space (m)

    // Lays the quad on the ground under the parent now (also done every frame).
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace Zorvik::Content
