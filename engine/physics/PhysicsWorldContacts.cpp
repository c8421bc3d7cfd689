// PhysicsWorld: contact reporting. After each step the manifolds' points in range are grouped by
// collider pair and the behaviours hear of pairs that enter, stay and exit.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletGlue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using namespace PhysicsGlue;

template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// The objects whose behaviours are told about a collider's contacts: its own and its body's
// (null where the body is on the collider's object or there is none), live or not.
std::array<GameObject*, 2> RecipientCandidates(Collider& collider) {
    GameObject& own = collider.gameObject();
    Rigidbody* body = PhysicsAccess::Body(collider);
    return {&own, body && &body->gameObject() != &own ? &body->gameObject() : nullptr};
}

bool LiveRecipient(const GameObject& object) { return !object.IsDestroying() && object.ActiveInHierarchy(); }

// The live ones of RecipientCandidates.
template <class F>
void ForEachRecipientObject(Collider& collider, F&& visit) {
    for (GameObject* object : RecipientCandidates(collider)) {
        if (object && LiveRecipient(*object)) visit(*object);
    }
}

// Whether a behaviour told about the collider's contacts listens to the callback. Each object is
// asked first for a listener and only then whether it is live, the dearer question.
bool AnyListens(Collider& collider, Behaviour::ContactCallback callback) {
    auto hasListener = [callback](const GameObject& object) {
        for (const auto& component : object.Components()) {
            Behaviour* b = component->AsBehaviour();
            if (b && !component->IsDestroying() && b->ListensTo(callback)) return true;
        }
        return false;
    };
    for (GameObject* object : RecipientCandidates(collider)) {
        if (object && hasListener(*object) && LiveRecipient(*object)) return true;
    }
    return false;
}

// Calls the behaviours that listen to the callback; they are listed first, as one may destroy
// another. The epoch grows before any of them runs: a callback may change who listens.
template <class F>
void Deliver(Collider& self, Behaviour::ContactCallback callback, std::vector<Ref<Behaviour>>& recipients,
             std::uint64_t& epoch, F&& call) {
    recipients.clear();
    ForEachRecipientObject(self, [&](GameObject& object) {
        for (const auto& component : object.Components()) {
            Behaviour* b = component->AsBehaviour();
            if (b && !component->IsDestroying() && b->ListensTo(callback)) recipients.emplace_back(b);
        }
    });
    for (Ref<Behaviour>& ref : recipients) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroying() || !b->gameObject().ActiveInHierarchy()) continue;
        ++epoch;
        Guarded([&] { call(*b); });
    }
}

}  // namespace

bool PhysicsWorld::Listens(Collider& c, unsigned callback) {
    if (c.listenEpoch_ != listenEpoch_) {
        c.listenEpoch_ = listenEpoch_;
        c.listenAsked_ = c.listenHeard_ = 0;
    }
    if (!(c.listenAsked_ & callback)) {
        c.listenAsked_ |= callback;
        if (AnyListens(c, static_cast<Behaviour::ContactCallback>(callback))) c.listenHeard_ |= callback;
    }
    return (c.listenHeard_ & callback) != 0;
}

// ---- contacts and callbacks -----------------------------------------------------------------

void PhysicsWorld::ReportContacts() {
    // Every point in range, then grouped by pair: sorting by key and listing order gives each pair
    // its points in Bullet's order, and the pairs in key order.
    rawContacts_.clear();
    ++listenEpoch_;  // components may have changed since the last step
    const int manifolds = bullet_->dispatcher.getNumManifolds();
    // A pair at rest (both sides asleep or fixed: Bullet left its points as they were) that
    // touched last step and whose sides do not listen to its staying needs one point to stay.
    auto onePointDoes = [&](const btPersistentManifold& m, const RawContact& raw) {
        if (m.getBody0()->isActive() || m.getBody1()->isActive()) return false;
        if (!OneCollider(m.getBody0()) || !OneCollider(m.getBody1())) return false;
        const auto it = std::lower_bound(touching_.begin(), touching_.end(), raw.key,
                                         [](const auto& entry, const PairKey& key) { return entry.first < key; });
        if (it == touching_.end() || it->first != raw.key) return false;
        const auto stay = std::get<2>(raw.key) ? Behaviour::kTriggerStay : Behaviour::kCollisionStay;
        return !Listens(*raw.a, stay) && !Listens(*raw.b, stay);
    };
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
            const bool enough = onePointDoes(*m, raw);
            if (!trigger) {
                // Bullet's normal points from body 1 to body 0.
                raw.towardA = FromBullet(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
                raw.point =
                    FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);  // between the surfaces
                raw.separation = pt.getDistance();
                raw.impulse = pt.getAppliedImpulse();
            }
            if (enough) break;
        }
    }
    std::sort(rawContacts_.begin(), rawContacts_.end(), [](const RawContact& x, const RawContact& y) {
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });
    // Pairs with the span of their points; the contacts are only written out for a listener.
    foundCount_ = 0;
    for (std::size_t i = 0; i < rawContacts_.size();) {
        const RawContact& first = rawContacts_[i];
        if (foundCount_ == found_.size()) found_.emplace_back();
        FoundPair& f = found_[foundCount_++];
        f.key = first.key;
        f.a = first.a;
        f.b = first.b;
        f.firstContact = i;
        f.impulseOnA = Vector3{};
        const bool trigger = std::get<2>(first.key);
        for (; i < rawContacts_.size() && rawContacts_[i].key == f.key; ++i) {
            if (!trigger) f.impulseOnA += rawContacts_[i].towardA * rawContacts_[i].impulse;
        }
        f.endContact = i;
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
        if (!a || !b) return;
        if (trigger) {
            const Behaviour::ContactCallback callback = phase == Phase::Enter  ? Behaviour::kTriggerEnter
                                                        : phase == Phase::Stay ? Behaviour::kTriggerStay
                                                                               : Behaviour::kTriggerExit;
            if (!Listens(*a, callback) && !Listens(*b, callback)) return;  // nobody would hear it
            const Ref<Collider> ra(a), rb(b);                              // a callback may destroy either
            auto call = [&](Behaviour& x, Collider& other) {
                if (phase == Phase::Enter) x.OnTriggerEnter(other);
                else if (phase == Phase::Stay) x.OnTriggerStay(other);
                else x.OnTriggerExit(other);
            };
            Deliver(*a, callback, recipients_, listenEpoch_, [&](Behaviour& x) {
                if (rb) call(x, *b);
            });
            if (ra && rb) {
                Deliver(*b, callback, recipients_, listenEpoch_, [&](Behaviour& x) {
                    if (ra) call(x, *a);
                });
            }
            return;
        }
        const Behaviour::ContactCallback callback = phase == Phase::Enter  ? Behaviour::kCollisionEnter
                                                    : phase == Phase::Stay ? Behaviour::kCollisionStay
                                                                           : Behaviour::kCollisionExit;
        const bool toA = Listens(*a, callback), toB = Listens(*b, callback);
        if (!toA && !toB) return;          // nobody would read the report
        const Ref<Collider> ra(a), rb(b);  // a callback may destroy either
        Collision forA = collisionFor(*a, *b, false, f ? f->impulseOnA : Vector3{});
        Collision forB = collisionFor(*b, *a, true, f ? f->impulseOnA : Vector3{});
        if (f) {
            // a's view of the pair's points, in the storage kept from earlier steps.
            f->contacts.clear();
            for (std::size_t i = f->firstContact; i < f->endContact; ++i) {
                const RawContact& raw = rawContacts_[i];
                ContactPoint& cp = f->contacts.emplace_back();
                cp.point = raw.point;
                cp.normal = raw.towardA;
                cp.separation = raw.separation;
                cp.thisCollider = ra;
                cp.otherCollider = rb;
            }
            forA.contacts.swap(f->contacts);
        }
        auto call = [&](Behaviour& x, const Collision& collision) {
            if (phase == Phase::Enter) x.OnCollisionEnter(collision);
            else if (phase == Phase::Stay) x.OnCollisionStay(collision);
            else x.OnCollisionExit(collision);
        };
        if (toA) Deliver(*a, callback, recipients_, listenEpoch_, [&](Behaviour& x) { call(x, forA); });
        // b's view of the same points: the normals turn round and the two sides change places.
        for (ContactPoint& cp : forA.contacts) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        forB.contacts.swap(forA.contacts);
        if (toB && rb.Get()) Deliver(*b, callback, recipients_, listenEpoch_, [&](Behaviour& x) { call(x, forB); });
        if (f) f->contacts.swap(forB.contacts);  // its storage serves the next step
    };

    std::swap(previousTouching_, touching_);
    touching_.clear();
    // A pair that stays takes over its handles from the last step (the same two colliders: ids are
    // never reused); a new pair makes its own. The walk below reads handles of staying pairs
    // from touching_ and of leaving ones from the last step's list, which keeps those.
    for (std::size_t i = 0, old = 0; i < foundCount_; ++i) {
        const PairKey& key = found_[i].key;
        while (old < previousTouching_.size() && previousTouching_[old].first < key) ++old;
        if (old < previousTouching_.size() && previousTouching_[old].first == key) {
            touching_.emplace_back(key, std::move(previousTouching_[old].second));
        } else {
            touching_.emplace_back(key, PairState{Ref<Collider>(found_[i].a), Ref<Collider>(found_[i].b)});
        }
    }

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
            // The pair's handles in touching_: a callback may have destroyed either collider.
            const PairState& now = touching_[newAt].second;
            report(f.key, now.a.Get(), now.b.Get(), stays ? Phase::Stay : Phase::Enter, &f);
            if (stays) ++oldAt;
            ++newAt;
        }
    }
    previousTouching_.clear();
}

}  // namespace Engine
