#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using PhysicsScene::kStep;

// Writes every physics callback it receives as "Kind:other-name:other-tag".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;

    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter:" + other.Name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("TriggerStay:" + other.Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit:" + other.Name()); }

private:
    void Note(const char* kind, const Collision& c) {
        events.push_back(std::string(kind) + ":" + (c.gameObject ? c.gameObject->Name() : "?") + ":" + c.tag);
        collisions.push_back(c);
    }
};

class ContactTest : public ::testing::Test {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kStep);
    }
    Testing::TestRuntime runtime;
};

TEST_F(ContactTest, TriggerReportsEnterStayAndExitOnceEachForABodyPassingThrough) {
    Physics::SetGravity({0, 0, 0});
    GameObject& gate = GameObject::Create("Gate");
    gate.AddComponent<BoxCollider>(Vector3{4, 4, 1}).SetIsTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();

    GameObject& car = PhysicsScene::Box("Car", {0, 0, -5}, {1, 1, 1});
    auto& carLog = car.AddComponent<ContactLog>();
    car.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});  // 0.1 m per step, inside for ~20 steps
    Steps(120);

    EXPECT_EQ(gateLog.Count("TriggerEnter:Car"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit:Car"), 1);
    EXPECT_GT(gateLog.Count("TriggerStay:Car"), 10);
    EXPECT_EQ(gateLog.Count("Collision"), 0);  // a trigger never collides
    // Enter first, exit last, stays only between them; the body hears the same.
    ASSERT_FALSE(gateLog.events.empty());
    EXPECT_EQ(gateLog.events.front(), "TriggerEnter:Car");
    EXPECT_EQ(gateLog.events.back(), "TriggerExit:Car");
    EXPECT_EQ(carLog.Count("TriggerEnter:Gate"), 1);
    EXPECT_EQ(carLog.Count("TriggerExit:Gate"), 1);
    EXPECT_EQ(carLog.Count("TriggerStay:Gate"), gateLog.Count("TriggerStay:Car"));
    // Passing through without being slowed.
    EXPECT_NEAR(car.GetComponent<Rigidbody>()->Velocity().z, 5.0f, 1e-4f);
}

// A trigger carried by a body at rest rests with it: it goes on hearing the ground it overlaps,
// notices what passes through it, and follows the body when the body is moved.
TEST_F(ContactTest, TriggerOfASleepingBodyKeepsReportingAndFollowsTheBody) {
    PhysicsScene::Ground();
    GameObject& cone = PhysicsScene::Box("Cone", {0, 0.5f, 0});
    auto& body = *cone.GetComponent<Rigidbody>();
    GameObject& head = GameObject::Create("Head", &cone.transform());
    head.AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);  // reaches below the ground's top
    auto& headLog = head.AddComponent<ContactLog>();
    for (int i = 0; i < 500 && !body.IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(body.IsSleeping());

    headLog.events.clear();
    Steps(20);
    EXPECT_EQ(headLog.Count("TriggerStay:Ground"), 20);
    EXPECT_EQ(headLog.Count("TriggerExit"), 0);

    // A kinematic box passes through the sphere above the cone's box, touching nothing solid.
    GameObject& probe = PhysicsScene::Box("Probe", {-3, 1.2f, 0}, {0.1f, 0.1f, 0.1f});
    auto& probeBody = *probe.GetComponent<Rigidbody>();
    probeBody.SetIsKinematic(true);
    for (int i = 1; i <= 60; ++i) {
        probeBody.MovePosition({-3.0f + 0.1f * static_cast<float>(i), 1.2f, 0});
        Steps(1);
    }
    EXPECT_EQ(headLog.Count("TriggerEnter:Probe"), 1);
    EXPECT_EQ(headLog.Count("TriggerExit:Probe"), 1);
    EXPECT_TRUE(body.IsSleeping());

    // Lifted a little, the cone takes its trigger along: the sphere stops just short of the
    // ground, still within the broadphase's reach of it.
    headLog.events.clear();
    cone.transform().SetPosition({0, 1.03f, 0});
    Steps(1);
    EXPECT_EQ(headLog.Count("TriggerExit:Ground"), 1);
    EXPECT_NEAR(head.GetComponent<SphereCollider>()->GetBounds().center.y, 1.03f, 0.01f);
}

TEST_F(ContactTest, StaticTriggersIgnoreStaticColliders) {
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>(Vector3{4, 4, 4}).SetIsTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    Steps(5);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ContactTest, CollisionCallbacksCarryTheOtherObjectsTagOnBothSides) {
    GameObject& ground = PhysicsScene::Ground(0.0f, "Road");
    GameObject& cone = PhysicsScene::Box("Cone", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    cone.SetTag("Cone");
    auto& coneLog = cone.AddComponent<ContactLog>();
    auto& groundLog = ground.AddComponent<ContactLog>();
    Steps(100);

    EXPECT_EQ(coneLog.Count("CollisionEnter:Ground:Road"), 1);
    EXPECT_EQ(groundLog.Count("CollisionEnter:Cone:Cone"), 1);
    EXPECT_GT(coneLog.Count("CollisionStay:Ground:Road"), 10);
    ASSERT_FALSE(coneLog.collisions.empty());
    const Collision& hit = coneLog.collisions.front();
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the cone
    const Collision& resting = coneLog.collisions.back();
    ASSERT_FALSE(resting.contacts.empty());
    EXPECT_NEAR(resting.contacts[0].point.y, 0.0f, 0.01f);
    EXPECT_NEAR(resting.contacts[0].separation, 0.0f, 0.01f);
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // seen from the falling cone, the ground comes up
    EXPECT_GT(hit.impulse.y, 0.0f);           // the ground pushed the cone up
    EXPECT_FALSE(hit.rigidbody);              // the ground has no body
    EXPECT_EQ(groundLog.collisions.front().rigidbody.Get(), cone.GetComponent<Rigidbody>());

    // Lifting the cone off ends the contact once.
    cone.transform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(coneLog.Count("CollisionExit:Ground:Road"), 1);
    EXPECT_EQ(groundLog.Count("CollisionExit:Cone:Cone"), 1);
}

TEST_F(ContactTest, BothSidesSeeTheSamePointsMirroredEveryStepWhilePairsComeAndGo) {
    GameObject& ground = PhysicsScene::Ground(0.0f, "Road");
    GameObject& left = PhysicsScene::Box("Left", {-2, 1, 0});
    GameObject& right = PhysicsScene::Box("Right", {2, 1.5f, 0});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& leftLog = left.AddComponent<ContactLog>();
    auto& rightLog = right.AddComponent<ContactLog>();
    Steps(60);
    right.transform().SetPosition({2, 5, 0});  // one pair ends while the other stays
    Steps(5);
    right.transform().SetPosition({2, 0.5f, 0});  // and comes back
    Steps(5);

    // The ground's callbacks interleave both boxes; each box's own list is in step order.
    const auto* groundCollider = ground.GetComponent<Collider>();
    for (auto [box, log] : {std::pair{&left, &leftLog}, std::pair{&right, &rightLog}}) {
        SCOPED_TRACE(box->Name());
        const auto* boxCollider = box->GetComponent<Collider>();
        std::vector<const Collision*> seenByGround;
        for (const Collision& c : groundLog.collisions) {
            if (c.gameObject.Get() == box) seenByGround.push_back(&c);
        }
        ASSERT_EQ(seenByGround.size(), log->collisions.size());
        ASSERT_GT(log->collisions.size(), 20u);
        for (std::size_t i = 0; i < seenByGround.size(); ++i) {
            const Collision& mine = log->collisions[i];
            const Collision& theirs = *seenByGround[i];
            ASSERT_EQ(mine.contacts.size(), theirs.contacts.size()) << "callback " << i;
            EXPECT_EQ(mine.impulse, -theirs.impulse);
            for (std::size_t p = 0; p < mine.contacts.size(); ++p) {
                const ContactPoint& a = mine.contacts[p];
                const ContactPoint& b = theirs.contacts[p];
                EXPECT_EQ(a.point, b.point);
                EXPECT_EQ(a.normal, -b.normal);
                EXPECT_EQ(a.separation, b.separation);
                EXPECT_EQ(a.thisCollider.Get(), boxCollider);
                EXPECT_EQ(a.otherCollider.Get(), groundCollider);
                EXPECT_EQ(b.thisCollider.Get(), groundCollider);
                EXPECT_EQ(b.otherCollider.Get(), boxCollider);
                EXPECT_GT(a.normal.y, 0.9f) << "from the ground up towards the box";
            }
        }
    }
    EXPECT_EQ(rightLog.Count("CollisionExit:Ground:Road"), 1);
    EXPECT_EQ(rightLog.Count("CollisionEnter:Ground:Road"), 2);
    EXPECT_EQ(leftLog.Count("CollisionExit:Ground:Road"), 0);
}

TEST_F(ContactTest, ChildColliderReportsToItselfAndToItsBodysObject) {
    PhysicsScene::Ground();
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition({0, 1, 0});
    car.AddComponent<Rigidbody>();
    auto& carLog = car.AddComponent<ContactLog>();
    GameObject& bumper = GameObject::Create("Bumper", &car.transform());
    bumper.AddComponent<BoxCollider>(Vector3{1, 0.5f, 1});
    auto& bumperLog = bumper.AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(carLog.Count("CollisionEnter:Ground:Land"), 1);
    EXPECT_EQ(bumperLog.Count("CollisionEnter:Ground:Land"), 1);
}

TEST_F(ContactTest, IgnoredLayerPairsPassThroughEachOther) {
    PhysicsScene::Ground();
    GameObject& ghost = PhysicsScene::Box("Ghost", {0, 1, 0});
    ghost.SetLayer(9);
    GameObject& solid = PhysicsScene::Box("Solid", {3, 1, 0});
    solid.SetLayer(10);
    Physics::IgnoreLayerCollision(0, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 0));
    Steps(50);
    EXPECT_LT(ghost.transform().Position().y, -1.0f);  // fell through the ground (layer 0)
    EXPECT_NEAR(solid.transform().Position().y, 0.5f, 0.02f);
    // Ray casts are not affected by the matrix, only by their mask.
    EXPECT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::Down(), 100, 1u << 0).has_value());
}

TEST_F(ContactTest, ExitIsReportedWhenTheOtherColliderIsDisabledButNotAfterItIsDestroyed) {
    Physics::SetGravity({0, 0, 0});
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<SphereCollider>(2.0f).SetIsTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    GameObject& a = PhysicsScene::Box("A", {0, 0, 0});
    GameObject& b = PhysicsScene::Box("B", {0.5f, 0, 0});
    b.GetComponent<BoxCollider>()->SetIsTrigger(true);  // keeps A and B from pushing each other
    Steps(3);
    EXPECT_EQ(log.Count("TriggerEnter:A"), 1);
    a.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(3);
    EXPECT_EQ(log.Count("TriggerExit:A"), 1);
    runtime->DestroyImmediate(b);
    log.events.clear();
    Steps(3);
    EXPECT_TRUE(log.events.empty());
}

// On its first staying contact, gives another object a listener.
class Recruiter : public Behaviour {
public:
    GameObject* recruit = nullptr;
    ContactLog* added = nullptr;
    void OnCollisionStay(const Collision&) override {
        if (!added) added = &recruit->AddComponent<ContactLog>();
    }
};

// A callback that gives an object a listener is heard at once: a pair reported later in the same
// step already tells the new listener, and so does every step after it, the sleeping pairs too.
TEST_F(ContactTest, AListenerAddedByACallbackHearsTheSameStepsLaterReports) {
    GameObject& ground = PhysicsScene::Ground();  // first: its pairs come first, A's before B's
    GameObject& a = PhysicsScene::Box("A", {0, 0.5f, 0});
    PhysicsScene::Box("B", {3, 0.5f, 0});
    auto& recruiter = a.AddComponent<Recruiter>();
    recruiter.recruit = &ground;
    Steps(2);  // touching, then staying
    ASSERT_NE(recruiter.added, nullptr);
    EXPECT_EQ(recruiter.added->Count("CollisionStay:B:"), 1);  // B's pair, after A's in the step
    EXPECT_EQ(recruiter.added->Count("CollisionStay:A:"), 0);  // reported before it was added
    Steps(120);                                                // long enough for both to sleep
    EXPECT_TRUE(a.GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(recruiter.added->Count("CollisionStay:B:"), 121);
    EXPECT_EQ(recruiter.added->Count("CollisionStay:A:"), 120);
}

// A listener added between steps to a pair nobody listened to hears the very next step.
TEST_F(ContactTest, AListenerAddedBetweenStepsHearsTheNextStep) {
    PhysicsScene::Ground();
    GameObject& box = PhysicsScene::Box("Box", {0, 0.5f, 0});
    Steps(120);
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    auto& log = box.AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"CollisionStay:Ground:Land"});
}

}  // namespace
}  // namespace Engine
