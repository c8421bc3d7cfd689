// Base of every collider: the trigger flag, the surface material and the link to the body it moves
// with. Tag and layer come from the collider's object. Registered with the physics world while awake.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // The component's own flag; a disabled collider leaves the simulation.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // A trigger reports overlaps (OnTrigger*) and never pushes anything.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    // The body it moves with: the nearest Rigidbody on this object or an ancestor (null: static).
    Rigidbody* AttachedRigidbody() const;
    // World box around the collider; a zero box at the transform while it is not simulated.
    Bounds GetBounds() const;
    // Enabled, awake, its object active in the hierarchy and not being destroyed.
    bool IsSimulated() const { return world_ && enabled_ && active_ && !IsDestroying(); }

protected:
    // The shape at a world scale (the transform's lossy scale), centred on the collider's own centre;
    // null when the collider has no solid shape (wheels).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const = 0;
    // Centre of the shape in the object's local space (m, before scale).
    virtual Vector3 ShapeCenter() const { return {}; }
    // Volume at that scale (m³), to share a body's mass among its colliders.
    virtual float Volume(Vector3 lossyScale) const = 0;
    // Triangle meshes never join a moving body's compound.
    virtual bool StaticOnly() const { return false; }
    // Subclasses call this after changing a shape parameter.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;

    // Shape or placement to be rebuilt at the next sync.
    void MarkDirty();
    void HandleWake() override;
    void HandleActivation(bool activeInHierarchy) override;
    void HandleDestroy() override;

    PhysicsWorld* world_ = nullptr;  // while registered
    bool enabled_ = true;
    bool isTrigger_ = false;
    bool active_ = false;  // object active in the hierarchy, as last told
    PhysicsMaterial material_;

    // Simulation state, kept by the world.
    bool dirty_ = true;     // shape or placement must be rebuilt
    bool inWorld_ = false;  // has a shape in the simulation
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when not part of a body's compound
    Rigidbody* body_ = nullptr;                  // body it was last attached to
    int childIndex_ = -1;                        // slot in the body's compound, -1 when standalone
    std::uint64_t poseKey_ = 0;                  // transform chain when last placed
    std::uint64_t structureKey_ = 0;             // ancestors when last attached
    std::uint64_t worldVersion_ = 0;             // world version of the transform when last synced
    Vector3 builtScale_{};                       // lossy scale the shape was built at
    std::uint64_t listenEpoch_ = 0;              // the world's listen epoch the two below hold for
    unsigned listenAsked_ = 0;                   // contact callbacks asked about in it
    unsigned listenHeard_ = 0;                   // of those, the ones a behaviour listens to
};

}  // namespace Engine
