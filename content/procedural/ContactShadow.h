// A soft dark patch on the ground under a moving object: a blob-shadow quad that stays flat on
// the road below its parent and turns with it, however the parent tilts or leaves the ground.
#pragma once

#include <cstdint>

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

    // Lays the quad on the ground under the parent now (also done every frame). Nothing is
    // written while the parent, the settings and the quad itself are as they were last time.
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    // What the last placement was worked out from, compared bit for bit.
    struct Inputs {
        Engine::Vector3 parentPosition;     // world (m)
        Engine::Quaternion parentRotation;  // world
        Engine::Vector3 parentScale;        // world, per axis factor
        Engine::Vector3 offset;             // parent space (m)
        float groundY = 0.0f;               // (m)
    };
    static_assert(sizeof(Inputs) == 14 * sizeof(float), "compared as bytes: no padding");

    const Engine::Transform* placedUnder_ = nullptr;  // parent at the last placement, null before
    Inputs placedFrom_{};
    std::uint64_t placedParentVersion_ = 0;  // the parent's world version it was worked out at
    unsigned placedVersion_ = 0;             // the quad's own pose version right after that placement
};

}  // namespace Zorvik::Content
