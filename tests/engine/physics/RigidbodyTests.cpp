/*
 * Steps rigid bodies through short scenes and compares where they end up, and how fast they move,
 * with values worked out by hand. A test creates its objects, sets gravity, velocities or forces,
 * lets frames run and then reads the result from the transform or the Rigidbody. Time passes only
 * through Step, mostly by way of Seconds, whereas ray casts see a change at once. Tests with a
 * table of cases either give each case a runtime of its own or destroy its body and step once
 * more, so that no case collides with the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using PhysicsScene::kStep;

class RigidbodyTest : public ::testing::Test {
protected:
    // Runs whole frames of one fixed step each: 0.1 s gives 5 and 1 s gives 50. Rounding matters,
    // because a float quotient may land just under a whole number and plain truncation would then
    // lose a step. It advances the fixture's runtime only.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kStep)); ++i) runtime.Step(kStep);
    }
    Testing::TestRuntime runtime;
};

// A flat square with sides of 2 × half at height 0, made of two triangles that share the diagonal
// from corner 0 to corner 2. The vertex order makes both face up, towards bodies falling onto
// them.
std::shared_ptr<TriangleMesh> FloorMesh(float half) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

struct RestCase {
    const char* name;
    int shape;  // 0 box, 1 sphere, 2 capsule lying along X
    bool meshGround;
    float restCentre;  // expected height of the body's centre (m)
};

TEST_F(RigidbodyTest, DroppedBodiesComeToRestOnTheirLowestPoint) {
    // The resting centre is as high as the shape reaches below it: half the box's side, the
    // sphere's radius and, for the capsule lying on its side, its radius 0.25 and not half its
    // length 0.9.
    const RestCase cases[] = {
        {"box on box", 0, false, 0.5f},
        {"box on mesh", 0, true, 0.5f},
        {"sphere on box", 1, false, 0.3f},
        {"capsule on mesh", 2, true, 0.25f},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's objects belong to this runtime and not to the fixture's, so a body or ground
        // from an earlier case is never in the way.
        Testing::TestRuntime rt;
        if (c.meshGround) {
            GameObject::Create("MeshGround").AddComponent<MeshCollider>(FloorMesh(50));
        } else {
            PhysicsScene::Ground();
        }
        GameObject& o = GameObject::Create("Body");
        // Off the centre on purpose: the box and the capsule come down across the mesh's diagonal
        // edge (x = z) and touch both triangles. The x and z checks below catch any sideways push
        // from that edge.
        o.transform().SetPosition({0.3f, 3.0f, -0.2f});
        if (c.shape == 0) o.AddComponent<BoxCollider>(Vector3{1, 1, 1});
        if (c.shape == 1) o.AddComponent<SphereCollider>(0.3f);
        if (c.shape == 2) o.AddComponent<CapsuleCollider>(0.25f, 1.8f, 0);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetAngularDrag(2.0f);  // lets the sphere stop rolling
        // Seconds would step the fixture's runtime, so the loop steps rt itself: 200 × 0.02 = 4 s
        // to fall and settle.
        for (int i = 0; i < 200; ++i) rt.Step(kStep);
        EXPECT_NEAR(o.transform().Position().y, c.restCentre, 0.02f);
        EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
        EXPECT_NEAR(o.transform().Position().x, 0.3f, 0.05f);
        EXPECT_NEAR(o.transform().Position().z, -0.2f, 0.05f);
    }
}

TEST_F(RigidbodyTest, NoFixedStepRunsAtTimeScaleZero) {
    GameObject& o = PhysicsScene::Box("Box", {0, 5, 0});
    Time::SetTimeScale(0.0f);
    // 50 frames still run here, but with scaled time standing still none of them adds up to a
    // fixed step. The scale is static state, and as EXPECT goes on after a failure, it is set back
    // to 1 in any case.
    Seconds(1.0f);
    EXPECT_EQ(runtime->Module<PhysicsWorld>().StepCount(), 0u);
    EXPECT_FLOAT_EQ(o.transform().Position().y, 5.0f);
    Time::SetTimeScale(1.0f);
    Seconds(0.5f);
    EXPECT_LT(o.transform().Position().y, 5.0f);
}

// Game space is left-handed with Z forward; Bullet is right-handed. A push along +Z must move
// along +Z, a yaw spin must read back as the same Euler yaw, and rotated shapes must lie where
// the transform says.
TEST_F(RigidbodyTest, ForcesAndRotationsKeepTheirGameSpaceMeaning) {
    // Without gravity the pushes below are the only cause of motion, so each axis can be checked
    // alone.
    Physics::SetGravity({0, 0, 0});
    GameObject& o = PhysicsScene::Box("Box", {0, 0, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    body.SetAngularDrag(0);
    // VelocityChange ignores mass: 10 m/s for 0.1 s is 1 m.
    body.AddForce({0, 0, 10}, ForceMode::VelocityChange);
    Seconds(0.1f);
    EXPECT_NEAR(o.transform().Position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(o.transform().Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().z, 10.0f, 1e-4f);

    // A positive spin about Up turns Forward towards Right, as a positive Euler yaw does.
    body.SetVelocity({});
    body.SetAngularVelocity({0, 1, 0});
    // With angular drag at 0 the spin stays 1 rad/s, so half a second turns the box by 0.5 rad ≈
    // 28.6 degrees, and Forward.x becomes sin 0.5 ≈ 0.48.
    Seconds(0.5f);
    EXPECT_NEAR(o.transform().EulerAngles().y, 0.5f * Mathf::Rad2Deg, 0.2f);
    EXPECT_GT(o.transform().Forward().x, 0.4f);

    // Torque along +X pitches the nose down (Forward goes towards −Y), like Euler pitch.
    body.SetAngularVelocity({});
    // The yaw from the part above has to go first: the pitch is read as a plain Euler x angle,
    // which needs a start from no rotation. 0.2 s at 1 rad/s then gives about 11.5 degrees and
    // Forward.y ≈ -0.2.
    o.transform().SetRotation(Quaternion::Identity());
    body.AddTorque({1, 0, 0}, ForceMode::VelocityChange);
    Seconds(0.2f);
    EXPECT_NEAR(o.transform().EulerAngles().x, 0.2f * Mathf::Rad2Deg, 0.2f);
    EXPECT_LT(o.transform().Forward().y, -0.1f);
}

TEST_F(RigidbodyTest, RotatedShapesLieWhereTheTransformSays) {
    struct Case {
        Vector3 euler;
        Vector3 rayOrigin;
        Vector3 rayDirection;
        float expectedDistance;  // to the rotated long box (4 × 0.2 × 0.2, long along local X)
    };
    // From 5 m away the ray meets the thin side at 5 - 0.1 and the end of the box at 5 - 2. The 30
    // degree case tells the sign of the yaw: the side face crosses z = 0.5 at x ≈ -1.066, hence
    // 3.934, while a box turned the other way would be met at about 5.67. The 90 degree cases
    // can't show this, since the box looks the same turned either way.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -5}, {0, 0, 1}, 4.9f},            // thin along Z
        {{0, 90, 0}, {0, 0, -5}, {0, 0, 1}, 3.0f},           // yawed: long along Z
        {{0, 0, 90}, {0, 5, 0}, {0, -1, 0}, 3.0f},           // rolled: long along Y
        {{0, 30, 0}, {-5, 0, 0.5f}, {1, 0, 0}, 3.9339746f},  // side face, long axis (0.87, 0, −0.5)
    };
    for (const Case& c : cases) {
        Testing::TestRuntime rt;
        GameObject& o = GameObject::Create("Long");
        o.AddComponent<BoxCollider>(Vector3{4, 0.2f, 0.2f});
        o.transform().SetEulerAngles(c.euler);
        const auto hit = Physics::Raycast(c.rayOrigin, c.rayDirection);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.expectedDistance, 0.01f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST_F(RigidbodyTest, FreezingStopsAMovingBody) {
    PhysicsScene::Ground();
    GameObject& o = PhysicsScene::Box("Box", {0, 3, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    body.SetVelocity({2, 0, 3});
    body.SetAngularVelocity({0, 2, 0});
    Seconds(0.2f);
    // The box is still in the air here, so only the constraint can hold it up. Freezing must also
    // clear the velocity it had, which is why Velocity is compared with exactly zero below.
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    const Vector3 where = o.transform().Position();
    const Quaternion turned = o.transform().Rotation();
    Seconds(1.0f);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    EXPECT_NEAR(Vector3::Distance(o.transform().Position(), where), 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(o.transform().Rotation(), turned), 0.0f, 0.01f);

    // Frozen height only: it slides on along X and Z at its height.
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The -5 along Y must have no effect while that axis is frozen, nor may gravity. The 1 m/s
    // along X goes on and covers 0.5 m in half a second.
    body.SetVelocity({1, -5, 0});
    Seconds(0.5f);
    EXPECT_NEAR(o.transform().Position().y, where.y, 1e-4f);
    EXPECT_NEAR(o.transform().Position().x, where.x + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, WritingThePoseTeleportsTheBodyAndKeepsItsVelocity) {
    Physics::SetGravity({0, 0, 0});
    GameObject& o = PhysicsScene::Box("Box", {0, 0, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    Seconds(0.2f);
    o.transform().SetPosition({10, 5, -3});
    o.transform().SetEulerAngles({0, 45, 0});
    // The step starts from the written pose and still applies the old velocity: 10 + 1 × 0.02 =
    // 10.02. A position kept inside the simulation would have pulled the box back to about x =
    // 0.2.
    runtime.Step(kStep);
    EXPECT_NEAR(o.transform().Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(o.transform().Position().z, -3.0f, 1e-4f);
    EXPECT_NEAR(o.transform().EulerAngles().y, 45.0f, 1e-3f);
    // The simulation sees it at its new place at once.
    const auto hit = Physics::Raycast({10.02f, 20, -3}, Vector3::Down());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody.Get(), &body);

    // A parent moved outside physics moves its static child collider too.
    GameObject& gate = GameObject::Create("Gate");
    GameObject& post = GameObject::Create("Post", &gate.transform());
    post.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    // The box was moved to x = 10 above, so only the post can be hit here. The cast also makes the
    // post known at its old place before the gate moves, and no step runs between the casts.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down()).has_value());
    gate.transform().SetPosition({0, 0, 3.5f});
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::Down()).has_value());
    EXPECT_TRUE(Physics::Raycast({0, 10, 3.5f}, Vector3::Down()).has_value());
}

TEST_F(RigidbodyTest, ForceModesScaleByMassOrNot) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2 kg, push 10 along X
    };
    // Force and Acceleration act over the length of the step, the other two at once; Force and
    // Impulse are divided by the mass. With push 10, mass 2 and a step of 0.02 the speeds are 0.1,
    // 0.2, 5 and 10.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * kStep},
                          {ForceMode::Acceleration, 10.0f * kStep},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        GameObject& o = PhysicsScene::Box("Box", {0, 0, 0}, {1, 1, 1}, 2.0f);
        auto& body = *o.GetComponent<Rigidbody>();
        body.AddForce({10, 0, 0}, c.mode);
        runtime.Step(kStep);
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // Destruction takes effect at the end of a frame, so one more step runs before the next
        // case puts a box in the same place.
        runtime->Destroy(o);
        runtime.Step(kStep);
    }
}

TEST_F(RigidbodyTest, ForceAtAPointBesideTheCentreAlsoTurnsTheBody) {
    Physics::SetGravity({0, 0, 0});
    GameObject& o = PhysicsScene::Box("Box", {0, 0, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    // Pushing the right edge forward turns the box to the left (negative yaw).
    body.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    runtime.Step(kStep);
    EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-4f);
    // The torque is the offset crossed with the push, (0.5, 0, 0) × (0, 0, 1) = (0, -0.5, 0),
    // hence the negative yaw.
    EXPECT_LT(body.AngularVelocity().y, -0.5f);
    // The velocity at a point is that of the centre plus spin × offset, whose z part is -0.5 times
    // the yaw rate. As that rate is negative, the pushed edge runs ahead of the centre. The centre
    // has moved along Z by now, but this shifts only the x part.
    EXPECT_NEAR(body.GetPointVelocity({0.5f, 0, 0}).z, 1.0f + body.AngularVelocity().y * -0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAndDragSlowsTheBody) {
    Physics::SetGravity({0, 0, 0});
    GameObject& o = PhysicsScene::Box("Box", {0, 0, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    body.SetMaxAngularVelocity(8.0f);
    // The setter is given more than the limit; the speed is read after a step, when the cap must
    // hold.
    body.SetAngularVelocity({0, 30, 0});
    runtime.Step(kStep);
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 8.0f, 1e-3f);
    body.SetAngularVelocity({});
    body.SetDrag(1.0f);
    body.SetVelocity({0, 0, 10});
    runtime.Step(kStep);
    // Drag divides the speed by 1 + drag × step, giving 10 / 1.02 ≈ 9.804. Multiplying by 1 - drag
    // × step would give 9.8, which the tolerance tells apart.
    EXPECT_NEAR(body.Velocity().z, 10.0f / (1.0f + kStep), 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndPushesOthers) {
    Physics::SetGravity({0, 0, 0});
    GameObject& pusher = PhysicsScene::Box("Pusher", {0, 0, 0});
    auto& kinematic = *pusher.GetComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    GameObject& ball = PhysicsScene::Box("Ball", {1.2f, 0, 0});
    for (int i = 1; i <= 50; ++i) {
        // The target advances 0.02 m a step, so the pusher travels at 1 m/s instead of jumping.
        // Its right face starts at 0.5 and the other box's left face at 0.7, so they touch after
        // about 10 steps.
        kinematic.MovePosition({0.02f * i, 0, 0});
        runtime.Step(kStep);
    }
    EXPECT_NEAR(pusher.transform().Position().x, 1.0f, 1e-4f);
    // The pusher's face ends at 1.5, which puts the other box's centre at 2 or beyond; 1.95 leaves
    // room for a slight overlap.
    EXPECT_GT(ball.transform().Position().x, 1.95f);
}

TEST_F(RigidbodyTest, SleepingBodyHangsUntilWokenAndMoveRotationTurnsIt) {
    GameObject& o = PhysicsScene::Box("Box", {0, 5, 0});
    auto& body = *o.GetComponent<Rigidbody>();
    runtime.Step(kStep);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    const float y = o.transform().Position().y;
    // Gravity is on, so the height stays the same only because a sleeping body is left out of the
    // motion.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.transform().Position().y, y);
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    body.MoveRotation(Quaternion::Euler(0, 90, 0));
    // The turn must arrive in full while the woken body falls.
    Seconds(0.2f);
    EXPECT_LT(o.transform().Position().y, y - 0.1f);
    EXPECT_NEAR(o.transform().EulerAngles().y, 90.0f, 0.01f);
}

// A push of any kind given to a body that is then put to sleep in the same frame wakes it at the
// next step, and the push acts.
TEST_F(RigidbodyTest, APushGivenBeforeSleepingWakesTheBody) {
    Physics::SetGravity({0, 0, 0});
    const ForceMode modes[] = {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse,
                               ForceMode::VelocityChange};
    // Four modes, each as force and as torque, make eight cases, since every kind of push has to
    // count as a reason to wake.
    for (const bool turn : {false, true}) {
        for (const ForceMode mode : modes) {
            SCOPED_TRACE(::testing::Message() << (turn ? "torque " : "force ") << static_cast<int>(mode));
            GameObject& o = PhysicsScene::Box("Box", {0, 0, 0});
            auto& body = *o.GetComponent<Rigidbody>();
            runtime.Step(kStep);
            if (turn) {
                body.AddTorque({0, 10, 0}, mode);
            } else {
                body.AddForce({10, 0, 0}, mode);
            }
            // Sleep comes after the push on purpose. The body reports itself asleep until the next
            // step, which must find the waiting push, wake the body and apply it.
            body.Sleep();
            ASSERT_TRUE(body.IsSleeping());
            runtime.Step(kStep);
            EXPECT_FALSE(body.IsSleeping());
            // Only the sign matters, as the speed depends on the mode: with mass 1, Force gives
            // just 10 × 0.02 = 0.2 m/s. A torque is judged by the size of the spin.
            EXPECT_GT(turn ? body.AngularVelocity().Magnitude() : body.Velocity().x, 0.0f);
            runtime->Destroy(o);
            runtime.Step(kStep);
        }
    }
}

TEST_F(RigidbodyTest, ChildCollidersShapeTheirParentsBody) {
    PhysicsScene::Ground();
    GameObject& root = GameObject::Create("Dumbbell");
    root.transform().SetPosition({0, 2, 0});
    auto& body = root.AddComponent<Rigidbody>();
    // The root has no collider of its own, and the spheres join after the Rigidbody exists, so the
    // body has to take its shape, mass centre and inertia from children added later.
    for (float x : {-1.0f, 1.0f}) {
        GameObject& end = GameObject::Create("End", &root.transform());
        end.transform().SetLocalPosition({x, 0, 0});
        end.AddComponent<SphereCollider>(0.25f);
    }
    Seconds(3.0f);
    EXPECT_NEAR(body.CenterOfMass().x, 0.0f, 1e-5f);
    EXPECT_NEAR(root.transform().Position().y, 0.25f, 0.02f);
    // Two equal spheres 1 m from the centre: I about Y = 2 × (2/5 m r² + m d²), m = 0.5 kg.
    EXPECT_NEAR(body.InertiaTensor().y, 2 * (0.4f * 0.5f * 0.0625f + 0.5f), 1e-3f);
}

TEST_F(RigidbodyTest, DeactivatedDisabledOrDestroyedCollidersLeaveTheWorld) {
    GameObject& a = GameObject::Create("A");
    auto& box = a.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    // Looks down at the origin, where A's box stands. No step runs between the switches below, so
    // each one must show in the very next cast.
    auto there = [] { return Physics::Raycast({0, 10, 0}, Vector3::Down()).has_value(); };
    EXPECT_TRUE(there());
    box.SetEnabled(false);
    EXPECT_FALSE(there());
    box.SetEnabled(true);
    EXPECT_TRUE(there());
    a.SetActive(false);
    EXPECT_FALSE(there());
    a.SetActive(true);
    EXPECT_TRUE(there());
    runtime->Destroy(a);
    EXPECT_FALSE(there());  // being destroyed already counts as gone
    runtime.Step(kStep);
    EXPECT_FALSE(there());

    // A body whose object is deactivated stops, and goes on from where it was when reactivated.
    GameObject& falling = PhysicsScene::Box("Falling", {5, 10, 0});
    Seconds(0.2f);
    falling.SetActive(false);
    // The height is read after the switch-off, and the half second that follows would lower a body
    // still being simulated.
    const float y = falling.transform().Position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(falling.transform().Position().y, y);
    falling.SetActive(true);
    Seconds(0.2f);
    EXPECT_LT(falling.transform().Position().y, y);
}

}  // namespace
}  // namespace Engine
