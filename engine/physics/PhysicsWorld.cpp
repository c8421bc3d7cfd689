#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletSpace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ExactRay.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleSolver.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {
namespace {

using BulletSpace::AxialFromBullet;
using BulletSpace::AxialToBullet;
using BulletSpace::FromBullet;
using BulletSpace::ToBullet;

// What a Bullet object's user pointer holds.
constexpr int kKindCollider = 1;  // a standalone Collider
constexpr int kKindBody = 2;      // a Rigidbody's compound

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr float kSleepLinear = 0.1f;   // m/s below which a body may fall asleep
constexpr float kSleepAngular = 0.1f;  // rad/s

std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(std::clamp(layer, 0, 31)); }

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0x100000001B3ull;
}

// The object-level facts the pair filter and ray casts decide by.
struct ObjectFacts {
    bool known = false;
    const Rigidbody* body = nullptr;  // attached body (its own for a compound)
    bool trigger = false;
    bool dynamic = false;             // attached to a non-kinematic body
    std::uint32_t layers = 0;
};

Rigidbody* AttachedBody(const Collider& c);

ObjectFacts Describe(const btCollisionObject* object) {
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
        f.body = AttachedBody(*c);
        f.trigger = c->IsTrigger();
        f.dynamic = f.body && !f.body->IsKinematic();
        f.layers = LayerBit(c->gameObject().Layer());
    }
    return f;
}

}  // namespace

// Access to the components' simulation state for the helpers above and the Bullet callbacks.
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
        if (c.childIndex_ < 0 || !b || !b->body_ || !b->compound_ || c.childIndex_ >= b->compound_->getNumChildShapes()) {
            return false;
        }
        out = b->body_->getWorldTransform() * b->compound_->getChildTransform(c.childIndex_);
        return true;
    }
    static Collider* Part(const Rigidbody& b, int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < b.parts_.size()) return b.parts_[index];
        return b.parts_.size() == 1 ? b.parts_[0] : nullptr;
    }
};

namespace {

Rigidbody* AttachedBody(const Collider& c) { return PhysicsAccess::Body(c); }

ObjectFacts DescribeWithLayers(const btCollisionObject* object) {
    ObjectFacts f = Describe(object);
    if (f.known && object->getUserIndex() == kKindBody) f.layers = PhysicsAccess::Layers(*f.body);
    return f;
}

// The collider a Bullet object (and compound child index) stands for.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() == kKindCollider) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kKindBody) {
        return PhysicsAccess::Part(*static_cast<const Rigidbody*>(object->getUserPointer()), childIndex);
    }
    return nullptr;
}

Collider* ColliderOf(const btCollisionObjectWrapper* wrap) {
    if (auto* c = static_cast<Collider*>(wrap->getCollisionShape()->getUserPointer())) return c;
    const btCollisionObject* object = wrap->getCollisionObject();
    return object->getUserIndex() == kKindCollider ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Per collider pair inside compounds: the layer matrix decides.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    PhysicsWorld* world = PhysicsAccess::World(*ca);
    if (!world) return true;
    return world->LayersCollide(LayerBit(ca->gameObject().Layer()), LayerBit(cb->gameObject().Layer()));
}

// Materials combine by averaging friction and bounciness.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (ca && cb) {
        point.m_combinedFriction = 0.5f * (ca->Material().friction + cb->Material().friction);
        point.m_combinedRestitution = 0.5f * (ca->Material().bounciness + cb->Material().bounciness);
    }
    return false;
}

void InstallCallbacks() {
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
}

template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// The behaviours told about a collider's contacts: those on its object and on its body's object.
std::vector<Ref<Behaviour>> Recipients(Collider& collider) {
    std::vector<Ref<Behaviour>> out;
    auto add = [&](GameObject& object) {
        if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
            Behaviour* b = component->AsBehaviour();
            if (b && !component->IsDestroying()) out.emplace_back(b);
        }
    };
    add(collider.gameObject());
    if (Rigidbody* body = PhysicsAccess::Body(collider); body && &body->gameObject() != &collider.gameObject()) {
        add(body->gameObject());
    }
    return out;
}

template <class F>
void Deliver(Collider& self, F&& call) {
    for (Ref<Behaviour>& ref : Recipients(self)) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroying() || !b->gameObject().ActiveInHierarchy()) continue;
        Guarded([&] { call(*b); });
    }
}

}  // namespace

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
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// Ray filter and result collector shared by Raycast, RaycastAll and the wheels.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(btVector3 from, btVector3 to, std::uint32_t mask, bool triggers, const Rigidbody* exclude, bool all)
        : from_(from), to_(to), mask_(mask), triggers_(triggers), exclude_(exclude), all_(all) {}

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
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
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
    std::vector<Hit> hits;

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
            case ExactRay::Outcome::Miss: return;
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

// Shares mass among wheels so the body rests level: the least-squares split whose weighted
// wheel positions (body frame, relative to the centre of mass) balance at the centre of mass.
void SprungMasses(const std::vector<Vector3>& positions, float mass, std::vector<float>& out) {
    const std::size_t n = positions.size();
    out.assign(n, n ? mass / static_cast<float>(n) : 0.0f);
    if (n < 2) return;
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    for (const Vector3& p : positions) {
        sx += p.x;
        sz += p.z;
        sxx += p.x * p.x;
        szz += p.z * p.z;
        sxz += p.x * p.z;
    }
    // Rows of A: 1, x, z. m = Aᵀ (A Aᵀ)⁻¹ (M, 0, 0); drop a direction the wheels do not span.
    const double N = static_cast<double>(n);
    double a[3][3] = {{N, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double coef[3] = {0, 0, 0};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    const double scale = std::max(1e-9, (sxx + szz) * (sxx + szz) * N);
    if (std::fabs(det) > 1e-9 * scale) {
        // First column of the inverse times M.
        coef[0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det * mass;
        coef[1] = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det * mass;
        coef[2] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det * mass;
    } else {
        // Wheels on one line: balance along the line with the wider spread.
        const bool useX = (sxx - sx * sx / N) >= (szz - sz * sz / N);
        const double s1 = useX ? sx : sz, s2 = useX ? sxx : szz;
        const double d2 = N * s2 - s1 * s1;
        if (d2 > 1e-12) {
            coef[0] = s2 / d2 * mass;
            (useX ? coef[1] : coef[2]) = -s1 / d2 * mass;
        } else {
            coef[0] = mass / N;
        }
    }
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double m = coef[0] + coef[1] * positions[i].x + coef[2] * positions[i].z;
        out[i] = static_cast<float>(std::max(m, 0.0));  // a centre of mass outside the wheels
        total += out[i];
    }
    if (total <= 0) {
        out.assign(n, mass / static_cast<float>(n));
        return;
    }
    for (float& m : out) m = static_cast<float>(m * mass / total);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), bullet_(std::make_unique<Bullet>(*this)) {
    InstallCallbacks();
    collisionMask_.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
    for (Rigidbody* b : bodies_) {
        DetachBody(*b);
        b->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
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
    }
    attachmentsDirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    if (collider.childIndex_ >= 0 && collider.body_) DetachBody(*collider.body_);
    RemoveStandalone(collider);
    collider.shape_.reset();
    collider.inWorld_ = false;
    collider.world_ = nullptr;
    collider.body_ = nullptr;
    std::erase(colliders_, &collider);
    if (auto* wheel = dynamic_cast<WheelCollider*>(&collider)) std::erase(wheels_, wheel);
    attachmentsDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.world_ = this;
    body.dirty_ = true;
    bodies_.push_back(&body);
    attachmentsDirty_ = true;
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
    attachmentsDirty_ = true;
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
    }
    for (Rigidbody* b : bodies_) b->wheels_.clear();
    for (WheelCollider* w : wheels_) {
        w->body_ = resolve(*w);
        if (w->body_) w->body_->wheels_.push_back(w);
    }
}

// ---- syncing components into Bullet -----------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    if (attachmentsDirty_) ResolveAttachments();
    for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    if (attachmentsDirty_) ResolveAttachments();  // a collider found it moved under another body
    for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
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

void PhysicsWorld::SyncCollider(Collider& c) {
    const bool simulated = c.IsSimulated();
    // Nothing above it moved or changed in the hierarchy: the keys below would come out the same.
    const std::uint64_t worldVersion = c.transform().WorldVersion();
    if (!c.dirty_ && simulated == c.inWorld_ && worldVersion == c.worldVersion_) return;
    c.worldVersion_ = worldVersion;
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
    if (!c.shape_) return;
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
        rb.setWorldTransform(BulletSpace::ToBullet(position + rotation * Vector3::Scale(t.LossyScale(), b.centerOfMass_), rotation));
        return;  // the transform follows after the step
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
            continue;
        }
        btRigidBody& rb = *b.body_;
        const bool pushed = b.pendingForce_.SqrMagnitude() > 0 || b.pendingAcceleration_.SqrMagnitude() > 0 ||
                            b.pendingImpulse_.SqrMagnitude() > 0 || b.pendingVelocityChange_.SqrMagnitude() > 0 ||
                            b.pendingTorque_.SqrMagnitude() > 0 || b.pendingAngularAcceleration_.SqrMagnitude() > 0 ||
                            b.pendingAngularImpulse_.SqrMagnitude() > 0 || b.pendingSpinChange_.SqrMagnitude() > 0;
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
        b.pendingTorque_ = b.pendingAngularAcceleration_ = b.pendingAngularImpulse_ = b.pendingSpinChange_ = Vector3::Zero();
    }
}

void PhysicsWorld::AfterStep() {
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
    }
}

// ---- contacts and callbacks -----------------------------------------------------------------

void PhysicsWorld::ReportContacts() {
    // Every point in range, then grouped by pair: sorting by key and listing order gives each pair
    // its points in Bullet's order, and the pairs in key order.
    rawContacts_.clear();
    const int manifolds = bullet_->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = bullet_->dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger_ || c1->isTrigger_;
            const bool swap = c1->InstanceId() < c0->InstanceId();
            RawContact& raw = rawContacts_.emplace_back();
            raw.a = swap ? c1 : c0;
            raw.b = swap ? c0 : c1;
            raw.key = PairKey{raw.a->InstanceId(), raw.b->InstanceId(), trigger};
            raw.sequence = static_cast<std::uint32_t>(rawContacts_.size());
            if (trigger) continue;
            // Bullet's normal points from body 1 to body 0.
            raw.towardA = FromBullet(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            raw.point = FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);  // between the surfaces
            raw.separation = pt.getDistance();
            raw.impulse = pt.getAppliedImpulse();
        }
    }
    std::sort(rawContacts_.begin(), rawContacts_.end(), [](const RawContact& x, const RawContact& y) {
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });
    foundCount_ = 0;
    for (std::size_t i = 0; i < rawContacts_.size();) {
        const RawContact& first = rawContacts_[i];
        if (foundCount_ == found_.size()) found_.emplace_back();
        FoundPair& f = found_[foundCount_++];
        f.key = first.key;
        f.a.Reset(first.a);
        f.b.Reset(first.b);
        f.contacts.clear();
        f.impulseOnA = Vector3{};
        const bool trigger = std::get<2>(first.key);
        for (; i < rawContacts_.size() && rawContacts_[i].key == f.key; ++i) {
            if (trigger) continue;
            const RawContact& raw = rawContacts_[i];
            ContactPoint& cp = f.contacts.emplace_back();
            cp.point = raw.point;
            cp.normal = raw.towardA;
            cp.separation = raw.separation;
            cp.thisCollider = f.a;
            cp.otherCollider = f.b;
            f.impulseOnA += raw.towardA * raw.impulse;
        }
    }

    auto velocityOf = [](Collider& c) {
        Rigidbody* body = PhysicsAccess::Body(c);
        return body ? body->preStepVelocity_ : Vector3::Zero();
    };
    // Everything but the contacts, which move in from the pair found (no copies).
    auto collisionFor = [&](Collider& self, Collider& other, bool flip, Vector3 impulseOnA) {
        Collision col;
        col.collider = Ref<Collider>(&other);
        col.rigidbody = Ref<Rigidbody>(PhysicsAccess::Body(other));
        col.gameObject = Ref<GameObject>(&other.gameObject());
        col.tag = other.gameObject().Tag();
        col.relativeVelocity = velocityOf(other) - velocityOf(self);
        col.impulse = flip ? -impulseOnA : impulseOnA;
        return col;
    };

    enum class Phase { Enter, Stay, Exit };
    auto report = [&](const PairKey& key, Collider* a, Collider* b, Phase phase, FoundPair* f) {
        const bool trigger = std::get<2>(key);
        const Ref<Collider> ra(a), rb(b);
        if (trigger) {
            if (ra && rb) {
                Deliver(*a, [&](Behaviour& x) {
                    if (!rb) return;
                    if (phase == Phase::Enter) x.OnTriggerEnter(*b);
                    else if (phase == Phase::Stay) x.OnTriggerStay(*b);
                    else x.OnTriggerExit(*b);
                });
            }
            if (ra && rb) {
                Deliver(*b, [&](Behaviour& x) {
                    if (!ra) return;
                    if (phase == Phase::Enter) x.OnTriggerEnter(*a);
                    else if (phase == Phase::Stay) x.OnTriggerStay(*a);
                    else x.OnTriggerExit(*a);
                });
            }
            return;
        }
        if (!ra || !rb) return;
        Collision forA = collisionFor(*a, *b, false, f ? f->impulseOnA : Vector3{});
        Collision forB = collisionFor(*b, *a, true, f ? f->impulseOnA : Vector3{});
        if (f) forA.contacts.swap(f->contacts);
        Deliver(*a, [&](Behaviour& x) {
            if (phase == Phase::Enter) x.OnCollisionEnter(forA);
            else if (phase == Phase::Stay) x.OnCollisionStay(forA);
            else x.OnCollisionExit(forA);
        });
        // b's view of the same points: the normals turn round and the two sides change places.
        for (ContactPoint& cp : forA.contacts) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        forB.contacts.swap(forA.contacts);
        if (rb.Get()) {
            Deliver(*b, [&](Behaviour& x) {
                if (phase == Phase::Enter) x.OnCollisionEnter(forB);
                else if (phase == Phase::Stay) x.OnCollisionStay(forB);
                else x.OnCollisionExit(forB);
            });
        }
        if (f) f->contacts.swap(forB.contacts);  // its storage serves the next step
    };

    std::swap(previousTouching_, touching_);
    touching_.clear();
    for (std::size_t i = 0; i < foundCount_; ++i)
        touching_.emplace_back(found_[i].key, PairState{found_[i].a, found_[i].b});

    // Walk both sorted lists together: each pair enters, stays or exits exactly once per step.
    const auto& previous = previousTouching_;
    std::size_t oldAt = 0, newAt = 0;
    while (oldAt < previous.size() || newAt < foundCount_) {
        if (newAt == foundCount_ || (oldAt < previous.size() && previous[oldAt].first < found_[newAt].key)) {
            report(previous[oldAt].first, previous[oldAt].second.a.Get(), previous[oldAt].second.b.Get(), Phase::Exit,
                   nullptr);
            ++oldAt;
        } else {
            FoundPair& f = found_[newAt];
            const bool stays = oldAt < previous.size() && !(f.key < previous[oldAt].first);
            report(f.key, f.a.Get(), f.b.Get(), stays ? Phase::Stay : Phase::Enter, &f);
            if (stays) ++oldAt;
            ++newAt;
        }
    }
    previousTouching_.clear();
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
        const btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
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
        const btTransform child = c.body_->body_->getWorldTransform() * c.body_->compound_->getChildTransform(c.childIndex_);
        c.shape_->getAabb(child, lo, hi);
    } else {
        return {c.transform().Position(), {}};
    }
    const Vector3 min{lo.x(), lo.y(), -hi.z()}, max{hi.x(), hi.y(), -lo.z()};
    return Bounds::FromMinMax(min, max);
}

// ---- wheels -------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::WheelRay(const WheelCollider& wheel, Vector3 origin, Vector3 direction,
                                                 float length) {
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * length);
    RayCollector collector(from, to, CollisionMask(wheel.gameObject().Layer()), false, wheel.body_, false);
    RayVisitor visitor(from, to, collector);
    bullet_->broadphase.rayTest(from, to, visitor);
    if (collector.hits.empty()) return std::nullopt;
    return collector.Convert(collector.hits.front(), length);
}

void PhysicsWorld::StepVehicles(float dt) {
    for (Rigidbody* b : bodies_) {
        if (!b->wheels_.empty()) StepVehicle(*b, dt);
    }
    // Wheels without a simulated body only look for the ground.
    for (WheelCollider* w : wheels_) {
        if (w->body_ && w->body_->inWorld_) continue;
        if (!w->IsSimulated()) continue;
        const Transform& t = w->transform();
        const Vector3 up = t.Up();
        const auto hit = WheelRay(*w, t.TransformPoint(w->center_), -up, w->suspensionDistance_ + w->radius_);
        w->grounded_ = hit.has_value();
        w->extension_ = hit ? Mathf::Clamp(hit->distance - w->radius_, 0.0f, w->suspensionDistance_) : w->suspensionDistance_;
    }
}

void PhysicsWorld::StepVehicle(Rigidbody& b, float dt) {
    std::vector<WheelCollider*> wheels;
    for (WheelCollider* w : b.wheels_) {
        if (w->IsSimulated()) wheels.push_back(w);
    }
    if (wheels.empty()) return;
    const bool pushes = b.inWorld_ && b.body_ && !b.isKinematic_;
    if (pushes && !b.body_->isActive()) {
        const bool driven = std::any_of(wheels.begin(), wheels.end(), [](const WheelCollider* w) { return w->motorTorque_ != 0; });
        if (driven) b.body_->activate(true);
    }
    const bool simulate = pushes && b.body_->isActive();

    const Transform& bt = b.transform();
    const Quaternion inverse = Quaternion::Inverse(bt.Rotation());
    const Vector3 com = b.WorldCenterOfMass();
    const Vector3 v = b.velocity_;
    const Vector3 w = b.angularVelocity_;

    std::vector<Vector3> localPositions;
    localPositions.reserve(wheels.size());
    for (WheelCollider* wheel : wheels) {
        const Vector3 p = wheel->transform().TransformPoint(wheel->center_);
        localPositions.push_back(inverse * (p - com));
    }
    std::vector<float> sprung;
    SprungMasses(localPositions, b.mass_, sprung);

    std::vector<TyreContact> contacts(wheels.size());
    std::vector<Vector3> suspensionForce(wheels.size());
    std::vector<Rigidbody*> groundBodies(wheels.size(), nullptr);
    std::vector<Vector3> contactPoints(wheels.size());
    const float g = gravity_.Magnitude();
    Vector3 externalForce = b.pendingForce_ + b.pendingAcceleration_ * b.mass_ + (b.useGravity_ ? gravity_ * b.mass_ : Vector3{});
    Vector3 externalTorque = b.pendingTorque_;

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        wheel.sprungMass_ = sprung[i];
        const Transform& t = wheel.transform();
        const Vector3 up = t.Up();
        const Vector3 origin = t.TransformPoint(wheel.center_);
        const auto hit = WheelRay(wheel, origin, -up, wheel.suspensionDistance_ + wheel.radius_);
        TyreContact& c = contacts[i];
        c.radius = wheel.radius_;
        c.inertia = 0.5f * wheel.mass_ * wheel.radius_ * wheel.radius_;
        c.motorTorque = wheel.motorTorque_;
        c.brakeTorque = wheel.brakeTorque_;
        c.dampingRate = wheel.wheelDampingRate_;
        c.forwardCurve = wheel.forwardFriction_;
        c.sidewaysCurve = wheel.sidewaysFriction_;
        c.spin = wheel.spin_;
        wheel.grounded_ = false;
        wheel.extension_ = wheel.suspensionDistance_;
        if (!hit) continue;

        const float travel = hit->distance - wheel.radius_;  // below zero: bottomed out
        wheel.extension_ = Mathf::Clamp(travel, 0.0f, wheel.suspensionDistance_);
        const Vector3 n = hit->normal;
        const Vector3 steered = t.Rotation() * (Quaternion::Euler(0.0f, wheel.steerAngle_, 0.0f) * Vector3::Forward());
        const Vector3 forward = Vector3::ProjectOnPlane(steered, n).Normalized();
        if (forward.SqrMagnitude() == 0) continue;  // standing on a wall
        Rigidbody* ground = hit->rigidbody.Get();
        if (ground && (!ground->inWorld_ || ground == &b)) ground = nullptr;
        const Vector3 groundVelocity = ground ? ground->GetPointVelocity(hit->point) : Vector3{};

        const Vector3 relative = v + Vector3::Cross(w, hit->point - com) - groundVelocity;
        const float extending = Vector3::Dot(relative, up);  // m/s
        const JointSpring& s = wheel.suspensionSpring_;
        const float rest = Mathf::Clamp01(s.targetPosition) * wheel.suspensionDistance_;
        const float load = std::max(0.0f, sprung[i] * g + s.spring * (rest - travel) - s.damper * extending);

        const Vector3 application = hit->point + up * wheel.forceAppPointDistance_;
        c.grounded = true;
        c.forward = forward;
        c.sideways = Vector3::Cross(n, forward);
        c.lever = application - com;
        c.groundVelocity = groundVelocity;
        c.load = load;
        suspensionForce[i] = up * load;
        externalForce += suspensionForce[i];
        externalTorque += Vector3::Cross(c.lever, suspensionForce[i]);
        groundBodies[i] = ground;
        contactPoints[i] = hit->point;

        wheel.grounded_ = true;
        wheel.hit_.point = hit->point;
        wheel.hit_.normal = n;
        wheel.hit_.forwardDir = c.forward;
        wheel.hit_.sidewaysDir = c.sideways;
        wheel.hit_.force = load;
        wheel.hit_.collider = hit->collider;
    }

    if (simulate) {
        const btRigidBody& rb = *b.body_;
        const btMatrix3x3 invInertia = BulletSpace::MirrorTensor(rb.getInvInertiaTensorWorld());
        const btVector3 af = rb.getAngularFactor();
        const btVector3 lf = rb.getLinearFactor();
        VehicleBodyState state;
        state.inverseMass = 1.0f / b.mass_;
        state.linearFactor = {lf.x(), lf.y(), lf.z()};
        const float f[3] = {af.x(), af.y(), af.z()};  // frozen rotation axes, same in both spaces
        for (int r = 0; r < 3; ++r) {
            state.inverseInertia[r] = {f[r] * invInertia[r][0] * f[0], f[r] * invInertia[r][1] * f[1], f[r] * invInertia[r][2] * f[2]};
        }
        state.velocity = v + b.pendingImpulse_ / b.mass_ + b.pendingVelocityChange_;
        state.angularVelocity = w + b.pendingSpinChange_;
        state.acceleration = Vector3::Scale(externalForce * state.inverseMass, state.linearFactor);
        const Vector3 torqueAcc{Vector3::Dot(state.inverseInertia[0], externalTorque),
                                Vector3::Dot(state.inverseInertia[1], externalTorque),
                                Vector3::Dot(state.inverseInertia[2], externalTorque)};
        state.angularAcceleration = torqueAcc + b.pendingAngularAcceleration_;

        const WheelCollider* config = *std::max_element(wheels.begin(), wheels.end(), [](const auto* x, const auto* y) {
            return x->substepsSerial_ < y->substepsSerial_;
        });
        const VehicleSubsteps& sub = config->substeps_;
        const int substeps = v.Magnitude() < sub.speedThreshold ? sub.stepsBelow : sub.stepsAbove;
        VehicleSolver::Solve(state, contacts, dt, substeps);

        Vector3 force{}, torque{};
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            const TyreContact& c = contacts[i];
            if (!c.grounded) continue;
            const Vector3 tyre = (c.forward * c.forwardImpulse + c.sideways * c.sidewaysImpulse) / dt;
            const Vector3 total = tyre + suspensionForce[i];
            force += total;
            torque += Vector3::Cross(c.lever, total);
            if (Rigidbody* ground = groundBodies[i]; ground && !ground->isKinematic_) {
                ground->AddForceAtPosition(-total, contactPoints[i], ForceMode::Force);
            }
        }
        b.pendingForce_ += force;
        b.pendingTorque_ += torque;
    } else {
        // Resting or carried: the wheels roll with the ground but push nothing.
        for (TyreContact& c : contacts) {
            c.forwardSlip = c.sidewaysSlip = 0;
            if (c.grounded) c.spin = Vector3::Dot(v - c.groundVelocity, c.forward) / c.radius;
        }
    }

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        const TyreContact& c = contacts[i];
        wheel.spin_ = c.spin;
        wheel.spinAngle_ = Mathf::Repeat(wheel.spinAngle_ + c.spin * dt * Mathf::Rad2Deg, 360.0f);
        wheel.hit_.forwardSlip = c.grounded ? c.forwardSlip : 0.0f;
        wheel.hit_.sidewaysSlip = c.grounded ? c.sidewaysSlip : 0.0f;
    }
}

}  // namespace Engine
