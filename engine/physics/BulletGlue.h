// Glue between PhysicsWorld and Bullet, private to this folder and shared by the world's source
// files: what a Bullet object stands for, the pair filter and material callbacks, the Bullet
// objects the world owns, and the ray casts used by queries and wheels.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BulletSpace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ExactRay.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// Access to the components' simulation state for the glue below and the world's source files.
struct PhysicsAccess {
    static Rigidbody* Body(const Collider& c) { return c.body_; }
    static std::uint32_t Layers(const Rigidbody& b) { return b.layerBits_; }
    static PhysicsWorld* World(const Collider& c) { return c.world_; }
    static const btCollisionShape* Shape(const Collider& c) { return c.shape_.get(); }
    // Where a collider's shape lies in Bullet's world.
    static bool ShapeTransform(const Collider& c, btTransform& out) {
        if (c.object_) {
            out = c.object_->getWorldTransform();
            return true;
        }
        const Rigidbody* b = c.body_;
        if (c.childIndex_ < 0 || !b || !b->body_ || !b->compound_ ||
            c.childIndex_ >= b->compound_->getNumChildShapes()) {
            return false;
        }
        out = b->body_->getWorldTransform() * b->compound_->getChildTransform(c.childIndex_);
        return true;
    }
    static std::size_t PartCount(const Rigidbody& b) { return b.parts_.size(); }
    static Collider* Part(const Rigidbody& b, int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < b.parts_.size()) return b.parts_[index];
        return b.parts_.size() == 1 ? b.parts_[0] : nullptr;
    }
};

namespace PhysicsGlue {

using BulletSpace::FromBullet;
using BulletSpace::ToBullet;

// What a Bullet object's user pointer holds.
inline constexpr int kKindCollider = 1;  // a standalone Collider
inline constexpr int kKindBody = 2;      // a Rigidbody's compound

inline std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(std::clamp(layer, 0, 31)); }

// The object-level facts the pair filter and ray casts decide by.
struct ObjectFacts {
    bool known = false;
    const Rigidbody* body = nullptr;  // attached body (its own for a compound)
    bool trigger = false;
    bool dynamic = false;  // attached to a non-kinematic body
    std::uint32_t layers = 0;
};

inline ObjectFacts Describe(const btCollisionObject* object) {
    ObjectFacts f;
    if (!object || !object->getUserPointer()) return f;
    if (object->getUserIndex() == kKindBody) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        f.known = true;
        f.body = body;
        f.dynamic = !body->IsKinematic();
        f.layers = 0;
        return f;
    }
    if (object->getUserIndex() == kKindCollider) {
        const auto* c = static_cast<const Collider*>(object->getUserPointer());
        f.known = true;
        f.body = PhysicsAccess::Body(*c);
        f.trigger = c->IsTrigger();
        f.dynamic = f.body && !f.body->IsKinematic();
        f.layers = LayerBit(c->gameObject().Layer());
    }
    return f;
}

inline ObjectFacts DescribeWithLayers(const btCollisionObject* object) {
    ObjectFacts f = Describe(object);
    if (f.known && object->getUserIndex() == kKindBody) f.layers = PhysicsAccess::Layers(*f.body);
    return f;
}

// Whether every point of a Bullet object belongs to one collider.
inline bool OneCollider(const btCollisionObject* object) {
    if (!object || !object->getUserPointer()) return false;
    if (object->getUserIndex() == kKindCollider) return true;
    return object->getUserIndex() == kKindBody &&
           PhysicsAccess::PartCount(*static_cast<const Rigidbody*>(object->getUserPointer())) == 1;
}

// The collider a Bullet object (and compound child index) stands for.
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() == kKindCollider) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kKindBody) {
        return PhysicsAccess::Part(*static_cast<const Rigidbody*>(object->getUserPointer()), childIndex);
    }
    return nullptr;
}

inline Collider* ColliderOf(const btCollisionObjectWrapper* wrap) {
    if (auto* c = static_cast<Collider*>(wrap->getCollisionShape()->getUserPointer())) return c;
    const btCollisionObject* object = wrap->getCollisionObject();
    return object->getUserIndex() == kKindCollider ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Per collider pair inside compounds: the layer matrix decides.
inline bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    PhysicsWorld* world = PhysicsAccess::World(*ca);
    if (!world) return true;
    return world->LayersCollide(LayerBit(ca->gameObject().Layer()), LayerBit(cb->gameObject().Layer()));
}

// Materials combine by averaging friction and bounciness.
inline bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (ca && cb) {
        point.m_combinedFriction = 0.5f * (ca->Material().friction + cb->Material().friction);
        point.m_combinedRestitution = 0.5f * (ca->Material().bounciness + cb->Material().bounciness);
    }
    return false;
}

inline void InstallCallbacks() {
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
}

// Accepts broadphase pairs by the trigger, body and layer rules.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectFacts a = DescribeWithLayers(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectFacts b = DescribeWithLayers(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a.known || !b.known) return true;
        if (a.body && a.body == b.body) return false;
        if (a.trigger || b.trigger) {
            if (!a.body && !b.body) return false;
        } else if (!a.dynamic && !b.dynamic) {
            return false;
        }
        return world_.LayersCollide(a.layers, b.layers);
    }

private:
    const PhysicsWorld& world_;
};

// The broadphase leaves whose boxes meet a region, listed in the order Bullet's ray test over the
// broadphase meets them: its tree of moving objects, then that of fixed ones, each depth first
// with the second child first. A ray inside the region tested against these leaves alone hands
// its callback the same objects in the same order as a ray test from the roots, because a box
// the ray passes lies inside every box above it, and the test is Bullet's own. One walk of the
// trees then serves all the wheel rays of a car.
class BroadphaseLeaves {
public:
    void Collect(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi) {
        leaves_.clear();
        for (const btDbvt& tree : broadphase.m_sets) {
            if (!tree.m_root) continue;
            stack_.assign(1, tree.m_root);
            while (!stack_.empty()) {
                const btDbvtNode* node = stack_.back();
                stack_.pop_back();
                const btVector3& mi = node->volume.Mins();
                const btVector3& mx = node->volume.Maxs();
                if (mi.x() > hi.x() || mx.x() < lo.x() || mi.y() > hi.y() || mx.y() < lo.y() || mi.z() > hi.z() ||
                    mx.z() < lo.z()) {
                    continue;
                }
                if (node->isinternal()) {
                    stack_.push_back(node->childs[0]);
                    stack_.push_back(node->childs[1]);
                } else {
                    leaves_.push_back(node);
                }
            }
        }
    }

    // What btDbvtBroadphase::rayTest does for a ray from `from` inside the collected region.
    void RayTest(const btVector3& from, btBroadphaseRayCallback& callback) const {
        for (const btDbvtNode* leaf : leaves_) {
            const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
            btScalar tmin = 1;
            if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0,
                           callback.m_lambda_max)) {
                callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
            }
        }
    }

private:
    std::vector<const btDbvtNode*> stack_;   // the walk's nodes still to visit
    std::vector<const btDbvtNode*> leaves_;  // in the ray test's order
};

// Bullet's dynamics world, with sleeping bodies left out of the step's motion prediction. Bullet
// predicts every non-static body, asleep or not; a sleeping body does not move (its velocities
// were zeroed as it fell asleep and its damping is off), and what the prediction writes, the
// interpolated pose, is only read for awake bodies and is written afresh when one wakes and moves.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || body->getActivationState() == ISLAND_SLEEPING) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

}  // namespace PhysicsGlue

struct PhysicsWorld::Bullet {
    explicit Bullet(const PhysicsWorld& owner) : filter(owner) {
        world.setGravity(btVector3(0, 0, 0));  // gravity is applied per body as a force
        world.setForceUpdateAllAabbs(false);   // static objects are refreshed when they move
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PhysicsGlue::PairFilter filter;
    PhysicsGlue::DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PhysicsGlue::BroadphaseLeaves nearWheels;  // around the wheel rays of the car being stepped
};

namespace PhysicsGlue {

// Ray filter and result collector shared by Raycast, RaycastAll and the wheels.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(btVector3 from, btVector3 to, std::uint32_t mask, bool triggers, const Rigidbody* exclude, bool all)
        : hits(all), from_(from), to_(to), mask_(mask), triggers_(triggers), exclude_(exclude), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectFacts f = DescribeWithLayers(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!f.known) return false;
        if (exclude_ && f.body == exclude_) return false;
        if (f.trigger && !triggers_) return false;
        return (f.layers & mask_) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOf(r.m_collisionObject, child);
        if (!c || (LayerBit(c->gameObject().Layer()) & mask_) == 0) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btScalar fraction = r.m_hitFraction;
        if (!all_ && fraction > m_closestHitFraction) return m_closestHitFraction;
        if (normal.length2() > 0) normal.normalize();
        Hit hit{fraction, c, normal};
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;  // keep looking
        } else {
            m_closestHitFraction = fraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
        }
        return fraction;
    }

    struct Hit {
        btScalar fraction;
        Collider* collider;
        btVector3 normal;  // Bullet space
    };
    // The hits kept: every one for RaycastAll, else only the closest, held in place (a ray cast
    // allocates nothing then).
    class HitList {
    public:
        explicit HitList(bool all) : all_(all) {}
        void push_back(const Hit& hit) { many_.push_back(hit); }
        void assign(std::size_t, const Hit& hit) {
            one_ = hit;
            hasOne_ = true;
        }
        Hit* begin() { return all_ ? many_.data() : &one_; }
        Hit* end() { return all_ ? many_.data() + many_.size() : &one_ + (hasOne_ ? 1 : 0); }
        const Hit* begin() const { return const_cast<HitList*>(this)->begin(); }
        const Hit* end() const { return const_cast<HitList*>(this)->end(); }
        bool empty() const { return begin() == end(); }
        const Hit& front() const { return *begin(); }

    private:
        bool all_;
        std::vector<Hit> many_;
        Hit one_{};
        bool hasOne_ = false;
    };
    HitList hits;

    RaycastHit Convert(const Hit& h, float length) const {
        RaycastHit out;
        out.point = FromBullet(from_.lerp(to_, h.fraction));
        out.normal = FromBullet(h.normal);
        out.distance = h.fraction * length;
        out.collider = Ref<Collider>(h.collider);
        out.rigidbody = Ref<Rigidbody>(PhysicsAccess::Body(*h.collider));
        return out;
    }

private:
    btVector3 from_, to_;
    std::uint32_t mask_;
    bool triggers_;
    const Rigidbody* exclude_;
    bool all_;
};

// Walks the broadphase along a ray: boxes, spheres and capsules (also inside compounds) are
// tested exactly here, anything else (meshes) by Bullet's own ray test.
class RayVisitor : public btBroadphaseRayCallback {
public:
    RayVisitor(const btVector3& from, const btVector3& to, RayCollector& collector)
        : from_(from), to_(to), collector_(collector) {
        btVector3 dir = to - from;
        if (dir.length2() > 0) dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (collector_.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!collector_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& place = object->getWorldTransform();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                Leaf(object, compound->getChildShape(i), place * compound->getChildTransform(i), i);
            }
        } else {
            Leaf(object, shape, place, -1);
        }
        return true;
    }

private:
    void Leaf(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& place, int child) {
        btScalar fraction = 1;
        btVector3 normal;
        switch (ExactRay::Test(*shape, place, from_, to_, fraction, normal)) {
            case ExactRay::Outcome::Hit: {
                if (fraction > collector_.m_closestHitFraction) return;
                btCollisionWorld::LocalShapeInfo info{-1, child};
                btCollisionWorld::LocalRayResult result(object, child >= 0 ? &info : nullptr, normal, fraction);
                collector_.addSingleResult(result, true);
                return;
            }
            case ExactRay::Outcome::Miss:
                return;
            case ExactRay::Outcome::Unknown: {
                if (child >= 0) return;  // compounds hold only boxes, spheres and capsules
                btTransform fromT, toT;
                fromT.setIdentity();
                fromT.setOrigin(from_);
                toT.setIdentity();
                toT.setOrigin(to_);
                const btCollisionObjectWrapper wrap(nullptr, shape, object, place, -1, -1);
                btCollisionWorld::rayTestSingleInternal(fromT, toT, &wrap, collector_);
                return;
            }
        }
    }

    btVector3 from_, to_;
    RayCollector& collector_;
};

}  // namespace PhysicsGlue

}  // namespace Engine
