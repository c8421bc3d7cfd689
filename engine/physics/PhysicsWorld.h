// The physics simulation of one runtime, over Bullet: stepped once per fixed step after every
// FixedUpdate, it syncs transforms into the simulation (a pose written outside physics teleports
// its body), drives the wheel colliders, steps, writes the bodies' poses back and then calls the
// collision and trigger callbacks. Get it with Runtime::Module<PhysicsWorld>() or use Physics.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TyreContact.h"

class btCollisionObject;

namespace Engine {

class Behaviour;
class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public RuntimeModule {
public:
    static constexpr int kLayerCount = 32;
    // Contacts closer than this count as touching (m).
    static constexpr float kContactOffset = 0.01f;

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float dt) override;

    Vector3 Gravity() const { return gravity_; }  // m/s²
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }

    // The collision matrix: colliders on two layers that ignore each other never touch.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit mask of the layers that collide with layer.
    std::uint32_t CollisionMask(int layer) const;

    // Closest hit along the ray within maxDistance (m; infinity allowed) on the layers of layerMask.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // Brings component changes and transform writes into the simulation now (steps and ray casts
    // do it themselves).
    void SyncTransforms();
    // Fixed steps simulated so far.
    std::uint64_t StepCount() const { return stepCount_; }

    // Called by the components as they wake and die.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void MarkAttachmentsDirty() {
        attachmentsDirty_ = true;
        syncDue_ = true;
    }
    // Something a sync reads changed: the next one walks the colliders and bodies.
    void MarkSyncDue() { syncDue_ = true; }
    Bounds BoundsOf(const Collider& collider) const;

    // Whether objects on the layers of two bit masks may touch.
    bool LayersCollide(std::uint32_t layersA, std::uint32_t layersB) const;

private:
    struct Bullet;
    // A pair of colliders touching after a step; a has the lower instance id.
    struct PairState {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    using PairKey = std::tuple<std::uint64_t, std::uint64_t, bool>;  // collider ids (low first), trigger
    // One manifold point within contact range, in the order Bullet listed it.
    struct RawContact {
        PairKey key;
        std::uint32_t sequence = 0;  // place in Bullet's listing, keeps that order within a pair
        Collider* a = nullptr;
        Collider* b = nullptr;
        Vector3 point;            // between the surfaces (m)
        Vector3 towardA;          // unit normal pointing at a
        float separation = 0.0f;  // m
        float impulse = 0.0f;     // N·s along the normal
    };
    // A pair found touching this step, its points a span of rawContacts_.
    struct FoundPair {
        PairKey key;
        Collider* a = nullptr;  // alive through the grouping; the reports read touching_'s Refs
        Collider* b = nullptr;
        std::size_t firstContact = 0, endContact = 0;  // rawContacts_ [first, end)
        std::vector<ContactPoint> contacts;            // seen from a for a listener; storage kept between steps
        Vector3 impulseOnA;                            // N·s
    };
    // One vehicle step's lists, one entry per simulated wheel of the car being stepped.
    struct VehicleScratch {
        std::vector<WheelCollider*> wheels;
        std::vector<Vector3> localPositions;  // wheel centres, body frame from the centre of mass (m)
        std::vector<float> sprung;            // sprung mass over each wheel (kg)
        std::vector<TyreContact> contacts;
        std::vector<Vector3> suspensionForce;  // N
        std::vector<Rigidbody*> groundBodies;  // the body under each wheel, if it moves
        std::vector<Vector3> contactPoints;    // m
        std::vector<Vector3> rayOrigins;       // wheel centres (m)
        std::vector<Vector3> rayUps;           // the wheels' up axes, against which they cast
    };

    void ResolveAttachments();
    // Whether the collider's Bullet side already matches it, so SyncCollider can be left out.
    static bool InSync(const Collider& collider);
    void SyncCollider(Collider& collider);
    void SyncBody(Rigidbody& body);
    void RebuildBody(Rigidbody& body);
    void UpdateMass(Rigidbody& body);
    void DetachBody(Rigidbody& body);
    void RemoveStandalone(Collider& collider);
    void PlaceStandalone(Collider& collider);
    void TeleportBody(Rigidbody& body);
    void StepVehicles(float dt);
    void StepVehicle(Rigidbody& body, float dt);
    void ApplyPendingForces(float dt);
    void AfterStep();
    void ReportContacts();
    // Whether a behaviour told about the collider's contacts listens to the callback (a
    // Behaviour::ContactCallback bit), asked once per collider and callback while no callback ran.
    bool Listens(Collider& collider, unsigned callback);
    // nearby: test only the broadphase leaves collected around the car's wheel rays.
    std::optional<RaycastHit> WheelRay(const WheelCollider& wheel, Vector3 origin, Vector3 direction, float length,
                                       bool nearby = false);
    float RayLength(Vector3 origin, float maxDistance) const;

    Runtime& runtime_;
    std::unique_ptr<Bullet> bullet_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, kLayerCount> collisionMask_{};  // per layer: layers it touches
    std::vector<Collider*> colliders_;                        // registered solid and trigger colliders, in order
    std::vector<WheelCollider*> wheels_;                      // registered wheels, in order
    std::vector<Rigidbody*> bodies_;                          // registered bodies, in order
    bool attachmentsDirty_ = true;
    // Set by every change a sync reads (component state, registration, a watched transform's
    // world pose) and cleared as a sync starts; without it and without a destroy asked for since,
    // every collider is InSync and every body quiet, so the walk is left out.
    bool syncDue_ = true;
    // The runtime's destroy requests as the last sync walked: a collider or body being destroyed
    // leaves the simulation there, and no setter announces it.
    std::uint64_t destroysSynced_ = 0;
    std::uint64_t stepCount_ = 0;
    // Pairs touching after the last step, sorted by key; the previous step's list and the step's
    // findings keep their storage from step to step.
    std::vector<std::pair<PairKey, PairState>> touching_;
    std::vector<std::pair<PairKey, PairState>> previousTouching_;
    std::vector<RawContact> rawContacts_;
    std::vector<FoundPair> found_;  // the first foundCount_ are this step's, sorted by key
    std::size_t foundCount_ = 0;
    std::vector<Ref<Behaviour>> recipients_;  // the behaviours of one delivery
    // Grows as each contact report starts and before each callback it makes: the colliders'
    // answers to Listens hold while it stays the same.
    std::uint64_t listenEpoch_ = 0;
    VehicleScratch vehicleScratch_;
};

}  // namespace Engine
