// PhysicsWorld: the world and its bodies (layers, registration, syncing components into Bullet,
// the fixed step) and the ray queries. Contacts and vehicles have files of their own.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletGlue.h"
#include "engine/physics/BulletSpace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {
namespace {

using namespace PhysicsGlue;
using BulletSpace::AxialFromBullet;
using BulletSpace::AxialToBullet;

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr float kSleepLinear = 0.1f;   // m/s below which a body may fall asleep
constexpr float kSleepAngular = 0.1f;  // rad/s

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0x100000001B3ull;
}

// Full chain of a transform up to the scene root, and the part below a body's transform.
struct ChainKeys {
    std::uint64_t full = 0;       // positions, rotations and scales of every ancestor
    std::uint64_t belowBody = 0;  // the same, only below the body's transform
    std::uint64_t structure = 0;  // which ancestors
    bool reachedBody = false;
};

ChainKeys KeysOf(const Transform& start, const Transform* body) {
    ChainKeys k;
    k.full = k.belowBody = k.structure = 0xCBF29CE484222325ull;
    bool below = true;
    for (const Transform* t = &start; t; t = t->Parent()) {
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t));
        if (t == body) {
            k.reachedBody = true;
            below = false;
        }
        k.full = Mix(Mix(k.full, id), t->Version());
        k.structure = Mix(k.structure, id);
        if (below) k.belowBody = Mix(Mix(k.belowBody, id), t->Version());
    }
    return k;
}

// False when no broadphase leaf the filter accepts lies across the ray: walking the broadphase
// would then hand it nothing. The walk passes on only the leaves whose boxes the ray crosses, by
// this very test; the boxes are widened a little here so that no leaf the walk would pass on is
// missed. Most rays look for a few objects (the car, the walls) that lie nowhere near them.
bool MayHit(const btCollisionObjectArray& objects, const btVector3& from, const btBroadphaseRayCallback& ray,
            const RayCollector& filter) {
    constexpr btScalar kSlack = 1e-3f;  // m
    const btVector3 slack(kSlack, kSlack, kSlack);
    for (int i = 0; i < objects.size(); ++i) {
        auto* proxy = static_cast<btDbvtProxy*>(objects[i]->getBroadphaseHandle());
        if (!proxy || !proxy->leaf || !filter.needsCollision(proxy)) continue;
        const btVector3 bounds[2] = {proxy->leaf->volume.Mins() - slack, proxy->leaf->volume.Maxs() + slack};
        btScalar enter = 1;
        if (btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, enter, 0, ray.m_lambda_max)) return true;
    }
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), bullet_(std::make_unique<Bullet>(*this)) {
    InstallCallbacks();
    collisionMask_.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
    for (Rigidbody* b : bodies_) {
        DetachBody(*b);
        b->transform().Unwatch();
        b->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
        c->transform().Unwatch();
        RemoveStandalone(*c);
        c->shape_.reset();
        c->world_ = nullptr;
        c->body_ = nullptr;
    }
    for (WheelCollider* w : wheels_) {
        w->world_ = nullptr;
        w->body_ = nullptr;
    }
}

// ---- layers ---------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        Log::Error("IgnoreLayerCollision: layer outside 0..31");
        return;
    }
    const std::uint32_t a = LayerBit(layerA), b = LayerBit(layerB);
    if (ignore) {
        collisionMask_[layerA] &= ~b;
        collisionMask_[layerB] &= ~a;
    } else {
        collisionMask_[layerA] |= b;
        collisionMask_[layerB] |= a;
    }
    // Pairs found under the old matrix are dropped; the next step finds them anew.
    btCollisionObjectArray& objects = bullet_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle()) {
            bullet_->world.getPairCache()->cleanProxyFromPairs(proxy, &bullet_->dispatcher);
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (collisionMask_[layerA] & LayerBit(layerB)) == 0;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? collisionMask_[layer] : 0u;
}

bool PhysicsWorld::LayersCollide(std::uint32_t layersA, std::uint32_t layersB) const {
    for (int layer = 0; layersA; ++layer, layersA >>= 1) {
        if ((layersA & 1u) && (collisionMask_[layer] & layersB)) return true;
    }
    return false;
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    collider.world_ = this;
    collider.dirty_ = true;
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        wheels_.push_back(wheel);
    } else {
        colliders_.push_back(&collider);
        collider.transform().Watch(syncDue_);
    }
    MarkAttachmentsDirty();
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    if (collider.childIndex_ >= 0 && collider.body_) DetachBody(*collider.body_);
    RemoveStandalone(collider);
    collider.shape_.reset();
    collider.inWorld_ = false;
    collider.world_ = nullptr;
    collider.body_ = nullptr;
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) {
        std::erase(wheels_, wheel);
    } else {
        std::erase(colliders_, &collider);
        collider.transform().Unwatch();
    }
    MarkAttachmentsDirty();
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.world_ = this;
    body.dirty_ = true;
    bodies_.push_back(&body);
    body.transform().Watch(syncDue_);
    MarkAttachmentsDirty();
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    DetachBody(body);
    for (Collider* c : colliders_) {
        if (c->body_ == &body) {
            c->body_ = nullptr;
            c->dirty_ = true;
        }
    }
    for (WheelCollider* w : wheels_) {
        if (w->body_ == &body) w->body_ = nullptr;
    }
    body.world_ = nullptr;
    std::erase(bodies_, &body);
    body.transform().Unwatch();
    MarkAttachmentsDirty();
}

void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty_ = false;
    auto resolve = [&](Collider& c) -> Rigidbody* {
        Rigidbody* body = c.gameObject().GetComponentInParent<Rigidbody>();
        return body && body->world_ == this ? body : nullptr;
    };
    for (Collider* c : colliders_) {
        Rigidbody* body = resolve(*c);
        if (body == c->body_) continue;
        if (c->childIndex_ >= 0 && c->body_) DetachBody(*c->body_);
        if (body) body->dirty_ = true;
        c->body_ = body;
        c->dirty_ = true;
        syncDue_ = true;
    }
    for (Rigidbody* b : bodies_) b->wheels_.clear();
    for (WheelCollider* w : wheels_) {
        w->body_ = resolve(*w);
        if (w->body_) w->body_->wheels_.push_back(w);
    }
}

// ---- syncing components into Bullet -----------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    const std::uint64_t destroys = runtime_.DestroyRequests();
    if (!syncDue_ && destroys == destroysSynced_) return;
    destroysSynced_ = destroys;
    // Cleared first: whatever the walk leaves undone (a body rebuilt, a shape still missing, a pose
    // written back) sets it again.
    syncDue_ = false;
    if (attachmentsDirty_) ResolveAttachments();
    // Most syncs find nothing changed, which the walk asks before calling.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (!InSync(c)) SyncCollider(c);
    }
    if (attachmentsDirty_) ResolveAttachments();  // a collider found it moved under another body
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        const bool simulated = b.IsSimulated();
        const bool quiet = !b.dirty_ && simulated == b.inWorld_ &&
                           (!simulated || (!b.massDirty_ && !b.movePosition_ && !b.moveRotation_ &&
                                           b.gameObject().transform().WorldVersion() == b.poseVersion_));
        if (!quiet) SyncBody(b);
    }
}

void PhysicsWorld::RemoveStandalone(Collider& c) {
    if (c.object_) {
        bullet_->world.removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (c.childIndex_ < 0) c.inWorld_ = false;
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
    const Transform& t = c.transform();
    const Vector3 center = t.TransformPoint(c.ShapeCenter());
    c.object_->setWorldTransform(BulletSpace::ToBullet(center, t.Rotation()));
    c.object_->setInterpolationWorldTransform(c.object_->getWorldTransform());
}

bool PhysicsWorld::InSync(const Collider& c) {
    // Nothing above it moved or changed in the hierarchy: the keys SyncCollider works out would
    // come out the same.
    return !c.dirty_ && c.IsSimulated() == c.inWorld_ && c.transform().WorldVersion() == c.worldVersion_;
}

void PhysicsWorld::SyncCollider(Collider& c) {
    // Called for a collider not InSync; one that is comes out unchanged, only slower.
    const bool simulated = c.IsSimulated();
    c.worldVersion_ = c.transform().WorldVersion();
    Rigidbody* body = c.body_;
    const ChainKeys keys = KeysOf(c.transform(), body ? &body->transform() : nullptr);
    if (keys.structure != c.structureKey_) {
        // Moved in the hierarchy: the body it belongs to may have changed.
        const bool first = c.structureKey_ == 0;
        c.structureKey_ = keys.structure;
        if (!first && (!body || !keys.reachedBody || c.gameObject().GetComponentInParent<Rigidbody>() != body)) {
            attachmentsDirty_ = true;
        }
    }
    const bool standalone = !body || c.isTrigger_ || c.StaticOnly();
    const std::uint64_t poseKey = standalone ? keys.full : keys.belowBody;
    const bool poseChanged = poseKey != c.poseKey_;

    if (!c.dirty_ && !poseChanged && simulated == c.inWorld_) return;

    const Vector3 scale = c.transform().LossyScale();
    const bool rebuild = c.dirty_ || simulated != c.inWorld_ || !(scale == c.builtScale_) ||
                         (standalone && c.childIndex_ >= 0) || (!standalone && c.object_) ||
                         (standalone && simulated && !c.object_);
    c.poseKey_ = poseKey;

    if (!rebuild) {
        if (c.childIndex_ >= 0 && body) {
            body->dirty_ = true;  // its place inside the body changed
        } else if (c.object_) {
            PlaceStandalone(c);
            // A collider that moves keeps meeting the bodies asleep on it, as it always did.
            c.object_->setActivationState(ACTIVE_TAG);
            bullet_->world.updateSingleAabb(c.object_.get());
        }
        return;
    }

    // Leave the simulation first: the old compound still points at the old shape.
    if (c.childIndex_ >= 0 && body) DetachBody(*body);
    RemoveStandalone(c);
    c.shape_.reset();
    c.dirty_ = false;
    c.inWorld_ = false;
    c.builtScale_ = scale;
    if (!simulated) return;

    c.shape_ = c.BuildShape(scale);
    if (!c.shape_) {
        syncDue_ = true;  // tried again at every sync, as it is not InSync
        return;
    }
    c.shape_->setUserPointer(&c);
    if (!standalone) {
        body->dirty_ = true;  // joins the compound when the body is rebuilt
        c.inWorld_ = true;
        return;
    }
    if (body && c.StaticOnly() && !c.isTrigger_) {
        Log::Warning("MeshCollider '" + c.Name() + "' on a moving body follows it but pushes nothing");
    }
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setCollisionShape(c.shape_.get());
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(kKindCollider);
    int flags = c.object_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object_->setCollisionFlags(flags);
    c.object_->setFriction(c.material_.friction);
    c.object_->setRestitution(c.material_.bounciness);
    PlaceStandalone(c);
    // A fixed collider counts as asleep, as Bullet treats static bodies: a pair of it and a
    // sleeping body is then left out of the step, and a moving body still meets it.
    if (!body) c.object_->setActivationState(ISLAND_SLEEPING);
    bullet_->world.addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.inWorld_ = true;
}

void PhysicsWorld::DetachBody(Rigidbody& b) {
    if (b.body_) {
        if (b.inWorld_) bullet_->world.removeRigidBody(b.body_.get());
        b.body_.reset();
    }
    b.compound_.reset();
    for (Collider* part : b.parts_) part->childIndex_ = -1;
    b.parts_.clear();
    b.inWorld_ = false;
    b.dirty_ = true;
    syncDue_ = true;
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    const bool simulated = b.IsSimulated();
    if (b.dirty_ || simulated != b.inWorld_) {
        RebuildBody(b);
        return;
    }
    if (!simulated) return;
    if (b.massDirty_) UpdateMass(b);
    if (b.movePosition_ || b.moveRotation_ || b.transform().WorldVersion() != b.poseVersion_) TeleportBody(b);
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
    DetachBody(b);
    b.dirty_ = false;
    if (!b.IsSimulated()) return;

    const Transform& t = b.transform();
    const Quaternion rotation = t.Rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);

    // Solid colliders of this body, in registration order.
    float totalVolume = 0;
    Vector3 weighted{};
    for (Collider* c : colliders_) {
        if (c->body_ != &b || !c->inWorld_ || !c->shape_ || c->isTrigger_ || c->StaticOnly() || c->object_) continue;
        b.parts_.push_back(c);
        const Vector3 scale = c->transform().LossyScale();
        const float volume = c->Volume(scale);
        totalVolume += volume;
        weighted += c->transform().TransformPoint(c->ShapeCenter()) * volume;
    }
    if (!b.centerOfMassSet_) {
        b.centerOfMass_ = totalVolume > 0 ? t.InverseTransformPoint(weighted / totalVolume) : Vector3::Zero();
    }
    const Vector3 com = t.TransformPoint(b.centerOfMass_);

    b.compound_ = std::make_unique<btCompoundShape>(b.parts_.size() > 8, static_cast<int>(b.parts_.size()));
    b.layerBits_ = 0;
    for (std::size_t i = 0; i < b.parts_.size(); ++i) {
        Collider& c = *b.parts_[i];
        const Vector3 center = c.transform().TransformPoint(c.ShapeCenter());
        const Vector3 local = inverse * (center - com);
        const Quaternion localRotation = (inverse * c.transform().Rotation()).Normalized();
        b.compound_->addChildShape(BulletSpace::ToBullet(local, localRotation), c.shape_.get());
        c.childIndex_ = static_cast<int>(i);
        b.layerBits_ |= LayerBit(c.gameObject().Layer());
    }

    btRigidBody::btRigidBodyConstructionInfo info(b.isKinematic_ ? 0.0f : b.mass_, nullptr, b.compound_.get());
    b.body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *b.body_;
    rb.setUserPointer(&b);
    rb.setUserIndex(kKindBody);
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
    rb.setDamping(0, 0);
    rb.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (b.isKinematic_) rb.setActivationState(DISABLE_DEACTIVATION);
    rb.setWorldTransform(BulletSpace::ToBullet(com, rotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    b.massDirty_ = true;
    UpdateMass(b);
    b.SetConstraints(b.constraints_);
    if (!b.isKinematic_) {
        rb.setLinearVelocity(ToBullet(b.velocity_));
        rb.setAngularVelocity(AxialToBullet(b.angularVelocity_));
    }
    bullet_->world.addRigidBody(b.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld_ = true;
    b.movePosition_.reset();
    b.moveRotation_.reset();
    b.poseVersion_ = t.WorldVersion();
    if (b.sleepRequested_) b.Sleep();
}

void PhysicsWorld::UpdateMass(Rigidbody& b) {
    b.massDirty_ = false;
    if (!b.body_) return;
    if (b.isKinematic_) {
        b.body_->setMassProps(0, btVector3(0, 0, 0));
        b.body_->updateInertiaTensor();
        return;
    }
    if (!b.inertiaSet_) {
        // Each collider's own moments turned into the body's axes and moved to the centre of
        // mass; products of inertia are left out.
        const Transform& t = b.transform();
        const Quaternion inverse = Quaternion::Inverse(t.Rotation());
        const Vector3 com = t.TransformPoint(b.centerOfMass_);
        float totalVolume = 0;
        for (Collider* c : b.parts_) totalVolume += c->Volume(c->transform().LossyScale());
        Vector3 sum{};
        for (Collider* c : b.parts_) {
            const float share = totalVolume > 0 ? c->Volume(c->transform().LossyScale()) / totalVolume
                                                : 1.0f / static_cast<float>(b.parts_.size());
            const float m = b.mass_ * share;
            btVector3 own;
            c->shape_->calculateLocalInertia(m, own);
            const Quaternion r = inverse * c->transform().Rotation();
            const Vector3 axes[3] = {r * Vector3::Right(), r * Vector3::Up(), r * Vector3::Forward()};
            const float moments[3] = {own.x(), own.y(), own.z()};
            Vector3 rotated{};
            for (int k = 0; k < 3; ++k) {
                rotated += Vector3{axes[k].x * axes[k].x, axes[k].y * axes[k].y, axes[k].z * axes[k].z} * moments[k];
            }
            const Vector3 d = inverse * (c->transform().TransformPoint(c->ShapeCenter()) - com);
            sum += rotated + Vector3{d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y} * m;
        }
        b.inertiaTensor_ = b.parts_.empty() ? Vector3::One() * b.mass_ : sum;
    }
    const Vector3 I = b.inertiaTensor_;
    b.body_->setMassProps(b.mass_, btVector3(I.x, I.y, I.z));
    b.body_->updateInertiaTensor();
}

void PhysicsWorld::TeleportBody(Rigidbody& b) {
    Transform& t = b.transform();
    btRigidBody& rb = *b.body_;
    if (b.isKinematic_ && (b.movePosition_ || b.moveRotation_)) {
        // Swept: Bullet derives the body's velocity from the old and new poses.
        const Vector3 position = b.movePosition_.value_or(t.Position());
        const Quaternion rotation = b.moveRotation_.value_or(t.Rotation());
        rb.setWorldTransform(
            BulletSpace::ToBullet(position + rotation * Vector3::Scale(t.LossyScale(), b.centerOfMass_), rotation));
        syncDue_ = true;  // placed again at every sync until the step
        return;           // the transform follows after the step
    }
    if (b.movePosition_) t.SetPosition(*b.movePosition_);
    if (b.moveRotation_) t.SetRotation(*b.moveRotation_);
    b.movePosition_.reset();
    b.moveRotation_.reset();
    rb.setWorldTransform(BulletSpace::ToBullet(b.WorldCenterOfMass(), t.Rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    rb.activate(true);
    bullet_->world.updateSingleAabb(&rb);
    b.poseVersion_ = t.WorldVersion();
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    ++stepCount_;
    SyncTransforms();
    for (Rigidbody* b : bodies_) b->preStepVelocity_ = b->velocity_;
    StepVehicles(dt);
    ApplyPendingForces(dt);
    // Bullet refreshes only awake objects' bounds; a carried collider asleep with its body is
    // still refreshed here, with its unchanged bounds, so the broadphase stages it as before
    // (one whose bounds stop being refreshed moves to the tree of fixed objects, which changes
    // the order pairs are found in and so the order the solver meets contacts).
    for (Collider* c : colliders_) {
        if (!c->object_ || !c->body_ || c->object_->getActivationState() != ISLAND_SLEEPING) continue;
        btBroadphaseProxy* proxy = c->object_->getBroadphaseHandle();
        if (proxy) bullet_->broadphase.setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, &bullet_->dispatcher);
    }
    bullet_->world.stepSimulation(dt, 0, dt);
    AfterStep();
    ReportContacts();
}

void PhysicsWorld::ApplyPendingForces(float dt) {
    for (Rigidbody* bp : bodies_) {
        Rigidbody& b = *bp;
        if (!b.inWorld_ || !b.body_ || b.isKinematic_) {
            b.pendingForce_ = b.pendingAcceleration_ = b.pendingImpulse_ = b.pendingVelocityChange_ = Vector3::Zero();
            b.pendingTorque_ = b.pendingAngularAcceleration_ = b.pendingAngularImpulse_ = b.pendingSpinChange_ =
                Vector3::Zero();
            b.pendingAny_ = false;
            continue;
        }
        btRigidBody& rb = *b.body_;
        // Most bodies (those at rest) were given nothing since the last step.
        const bool pushed =
            b.pendingAny_ && (b.pendingForce_.SqrMagnitude() > 0 || b.pendingAcceleration_.SqrMagnitude() > 0 ||
                              b.pendingImpulse_.SqrMagnitude() > 0 || b.pendingVelocityChange_.SqrMagnitude() > 0 ||
                              b.pendingTorque_.SqrMagnitude() > 0 || b.pendingAngularAcceleration_.SqrMagnitude() > 0 ||
                              b.pendingAngularImpulse_.SqrMagnitude() > 0 || b.pendingSpinChange_.SqrMagnitude() > 0);
        if (pushed) rb.activate(true);
        if (!rb.isActive()) continue;

        const btVector3 lin = rb.getLinearFactor();
        const Vector3 linearFactor{lin.x(), lin.y(), lin.z()};
        Vector3 v = b.velocity_ * (1.0f / (1.0f + b.drag_ * dt));
        Vector3 w = b.angularVelocity_ * (1.0f / (1.0f + b.angularDrag_ * dt));
        v += Vector3::Scale(b.pendingImpulse_ / b.mass_ + b.pendingVelocityChange_, linearFactor);
        const btVector3 spin = rb.getInvInertiaTensorWorld() * AxialToBullet(b.pendingAngularImpulse_);
        w += AxialFromBullet(spin * rb.getAngularFactor());
        w += Vector3::Scale(b.pendingSpinChange_ + b.pendingAngularAcceleration_ * dt,
                            Vector3{rb.getAngularFactor().x(), rb.getAngularFactor().y(), rb.getAngularFactor().z()});
        rb.setLinearVelocity(ToBullet(v));
        rb.setAngularVelocity(AxialToBullet(w));

        Vector3 force = b.pendingForce_ + b.pendingAcceleration_ * b.mass_;
        if (b.useGravity_) force += gravity_ * b.mass_;
        rb.applyCentralForce(ToBullet(force));
        rb.applyTorque(AxialToBullet(b.pendingTorque_));

        b.pendingForce_ = b.pendingAcceleration_ = b.pendingImpulse_ = b.pendingVelocityChange_ = Vector3::Zero();
        b.pendingTorque_ = b.pendingAngularAcceleration_ = b.pendingAngularImpulse_ = b.pendingSpinChange_ =
            Vector3::Zero();
        b.pendingAny_ = false;
    }
}

void PhysicsWorld::AfterStep() {
    // The step runs no game code, so whatever was in sync before it still is but for the poses
    // written back here. When a body and its compound's parts are all that watch its transform
    // and those below it, the next sync would only note the parts' new world versions: they are
    // noted here instead and that sync is left out.
    const bool dueBefore = syncDue_;
    bool settled = true;  // every write so far accounted for
    for (Rigidbody* bp : bodies_) {
        Rigidbody& b = *bp;
        if (!b.inWorld_ || !b.body_) continue;
        btRigidBody& rb = *b.body_;
        Transform& t = b.transform();
        if (b.isKinematic_) {
            if (b.movePosition_ || b.moveRotation_) {
                if (b.movePosition_) t.SetPosition(*b.movePosition_);
                if (b.moveRotation_) t.SetRotation(*b.moveRotation_);
                b.movePosition_.reset();
                b.moveRotation_.reset();
                b.poseVersion_ = t.WorldVersion();
                settled = false;
            }
            b.velocity_ = FromBullet(rb.getLinearVelocity());
            b.angularVelocity_ = AxialFromBullet(rb.getAngularVelocity());
            continue;
        }
        if (!rb.isActive()) {
            b.velocity_ = b.angularVelocity_ = Vector3::Zero();
            continue;
        }
        Vector3 w = AxialFromBullet(rb.getAngularVelocity());
        const float speed = w.Magnitude();
        if (speed > b.maxAngularVelocity_ && speed > 0) {
            w *= b.maxAngularVelocity_ / speed;
            rb.setAngularVelocity(AxialToBullet(w));
        }
        b.velocity_ = FromBullet(rb.getLinearVelocity());
        b.angularVelocity_ = w;
        const btTransform& pose = rb.getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation()).Normalized();
        const Vector3 com = FromBullet(pose.getOrigin());
        t.SetPositionAndRotation(com - rotation * Vector3::Scale(t.LossyScale(), b.centerOfMass_), rotation);
        b.poseVersion_ = t.WorldVersion();
        if (settled && t.WatchesHereAndBelow() == 1 + b.parts_.size()) {
            for (Collider* part : b.parts_) part->worldVersion_ = part->transform().WorldVersion();
        } else {
            settled = false;
        }
    }
    // A trigger or mesh carried by a body that fell asleep sleeps with it: Bullet then no longer
    // meets it with fixed or sleeping objects (their points stay as they were, as nothing moved).
    // It wakes when the body moves it (SyncCollider).
    for (Collider* c : colliders_) {
        if (!c->object_ || c->object_->getActivationState() != ACTIVE_TAG) continue;
        const Rigidbody* body = c->body_;
        if (body && body->body_ && body->inWorld_ && body->body_->getActivationState() == ISLAND_SLEEPING) {
            c->object_->setActivationState(ISLAND_SLEEPING);
        }
    }
    if (!dueBefore && settled) syncDue_ = false;
}

// ---- queries ------------------------------------------------------------------------------

float PhysicsWorld::RayLength(Vector3 origin, float maxDistance) const {
    if (std::isfinite(maxDistance)) return std::max(maxDistance, 0.0f);
    // "Infinite": just past the farthest corner of everything in the world.
    btVector3 lo, hi;
    bullet_->broadphase.getBroadphaseAabb(lo, hi);
    const btVector3 o = ToBullet(origin);
    float far = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(),
                          (corner & 4) ? hi.z() : lo.z());
        far = std::max(far, (p - o).length());
    }
    return std::isfinite(far) ? far + 1.0f : 1e5f;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    SyncTransforms();
    const Vector3 dir = direction.Normalized();
    const float length = RayLength(origin, maxDistance);
    if (dir.SqrMagnitude() == 0 || length <= 0) return std::nullopt;
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
    RayCollector collector(from, to, layerMask, triggers == QueryTriggerInteraction::Collide, nullptr, false);
    RayVisitor visitor(from, to, collector);
    if (!MayHit(bullet_->world.getCollisionObjectArray(), from, visitor, collector)) return std::nullopt;
    bullet_->broadphase.rayTest(from, to, visitor);
    if (collector.hits.empty()) return std::nullopt;
    return collector.Convert(collector.hits.front(), length);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    SyncTransforms();
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.Normalized();
    const float length = RayLength(origin, maxDistance);
    if (dir.SqrMagnitude() == 0 || length <= 0) return out;
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
    RayCollector collector(from, to, layerMask, triggers == QueryTriggerInteraction::Collide, nullptr, true);
    RayVisitor visitor(from, to, collector);
    if (!MayHit(bullet_->world.getCollisionObjectArray(), from, visitor, collector)) return out;
    bullet_->broadphase.rayTest(from, to, visitor);
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : collector.hits) out.push_back(collector.Convert(h, length));
    return out;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) const {
    btVector3 lo, hi;
    if (c.object_ && c.inWorld_) {
        c.shape_->getAabb(c.object_->getWorldTransform(), lo, hi);
    } else if (c.childIndex_ >= 0 && c.body_ && c.body_->body_ && c.body_->compound_) {
        const btTransform child =
            c.body_->body_->getWorldTransform() * c.body_->compound_->getChildTransform(c.childIndex_);
        c.shape_->getAabb(child, lo, hi);
    } else {
        return {c.transform().Position(), {}};
    }
    const Vector3 min{lo.x(), lo.y(), -hi.z()}, max{hi.x(), hi.y(), -lo.z()};
    return Bounds::FromMinMax(min, max);
}

}  // namespace Engine
