/*
 * Builds small scenes of colliders, casts rays at them and compares the hits with distances worked
 * out from the shapes' faces. Scenes go into the current TestRuntime, which the Physics queries
 * read without being handed it, so a runtime has to exist before the first object is created.
 * Apart from the last test, nothing steps the simulation: a hit there depends on the cast itself
 * picking up colliders made or changed since the previous one. The last test steps every frame and
 * checks that the moved colliders and the transforms agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "PhysicsScene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

// GoogleTest constructs a new fixture for each TEST_F, so every test starts with its own runtime
// and never meets objects left by another.
class RaycastTest : public ::testing::Test {
protected:
    Testing::TestRuntime runtime;
};

// Layer numbers, not masks: a query takes a bit set, so layer 8 is passed as 1u << 8. Both differ
// from layer 0, whose bit the change test also puts in its mask to find boxes that were given no
// layer.
constexpr int kWallLayer = 8;
constexpr int kCarLayer = 9;

TEST_F(RaycastTest, RespectsTheLayerMaskAndReportsPointDistanceAndObject) {
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(kWallLayer);
    wall.transform().SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>(Vector3{4, 4, 1});
    GameObject& car = PhysicsScene::Box("Car", {0, 0, 10}, {2, 1, 4}, 1200);
    car.SetLayer(kCarLayer);
    car.SetTag("Player");

    struct Case {
        std::uint32_t mask;
        const char* expected;  // nullptr: nothing hit
        float distance;
    };
    // The near face is the centre minus half the depth: the wall at 5 with depth 1 gives 4.5, the
    // car at 10 with depth 4 gives 8. The car stands behind the wall, so its rows pass only if a
    // masked-out collider lets the ray through instead of ending it. Nothing is on layer 3, so
    // adding its bit changes nothing and using it alone finds nothing.
    const Case cases[] = {
        {Physics::kAllLayers, "Wall", 4.5f},
        {1u << kWallLayer, "Wall", 4.5f},
        {1u << kCarLayer, "Car", 8.0f},
        {(1u << kCarLayer) | (1u << 3), "Car", 8.0f},
        {1u << 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, Vector3::Forward(), Mathf::Infinity, c.mask, hit);
        ASSERT_EQ(found, c.expected != nullptr);
        // After a miss there is no collider behind hit, so the checks below must be skipped.
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +Z, so the hit point's z equals the
        // distance, and the normal of the face it meets points back at it, along -Z.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
    // This overload returns an optional instead of filling a RaycastHit. The collider, the
    // rigidbody and the transform of the hit must all lead back to the same car.
    const auto carHit = Physics::Raycast({0, 0, 0}, Vector3::Forward(), Mathf::Infinity, 1u << kCarLayer);
    ASSERT_TRUE(carHit);
    EXPECT_TRUE(carHit->collider->CompareTag("Player"));
    EXPECT_EQ(carHit->rigidbody.Get(), car.GetComponent<Rigidbody>());
    EXPECT_EQ(&carHit->transform()->gameObject(), &car);
}

TEST_F(RaycastTest, StopsAtItsLengthAndIgnoresTriggersUnlessAsked) {
    GameObject& zone = GameObject::Create("Zone");
    zone.transform().SetPosition({0, 0, 3});
    zone.AddComponent<SphereCollider>(1.0f).SetIsTrigger(true);
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 0, 20});
    wall.AddComponent<BoxCollider>(Vector3{4, 4, 2});

    // The wall's near face is at 20 - 1 = 19, so 18.9 falls just short and 19.1 just reaches it.
    // Both rays pass through the zone at z = 3, so getting nothing, and then the wall, also shows
    // that triggers are skipped by default. With Collide the zone wins at 3 - 1 = 2.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), 18.9f).has_value());
    const auto far = Physics::Raycast({0, 0, 0}, Vector3::Forward(), 19.1f);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->gameObject(), &wall);
    const auto withTriggers =
        Physics::Raycast({0, 0, 0}, Vector3::Forward(), 100, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->gameObject(), &zone);
    EXPECT_NEAR(withTriggers->distance, 2.0f, 1e-3f);
    // A zero direction gives no line to follow and counts as a miss, not an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero()).has_value());
    // A ray never hits a collider it starts inside.
    const auto fromInside = Physics::Raycast({0, 0, 20}, Vector3::Forward(), 100);
    EXPECT_FALSE(fromInside.has_value());
}

TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Created in the order 9, 3, 6, so neither creation order nor its reverse could pass for
    // sorting by distance. Each near face lies half a metre before its centre: 2.5, 5.5 and 8.5.
    for (float z : {9.0f, 3.0f, 6.0f}) {
        GameObject& o = GameObject::Create("At" + std::to_string(static_cast<int>(z)));
        o.transform().SetPosition({0, 0, z});
        o.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    }
    const auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::Forward());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
    EXPECT_EQ(hits[2].gameObject()->Name(), "At9");
}

TEST_F(RaycastTest, HitsTheRightPartOfACompoundBody) {
    GameObject& car = GameObject::Create("Car");
    car.AddComponent<Rigidbody>().SetUseGravity(false);
    GameObject& body = GameObject::Create("Body", &car.transform());
    body.AddComponent<BoxCollider>(Vector3{2, 1, 4});
    body.SetLayer(kCarLayer);
    GameObject& roof = GameObject::Create("Roof", &car.transform());
    roof.transform().SetLocalPosition({0, 1, 0});
    roof.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    roof.SetLayer(kWallLayer);
    // The roof spans y 0.5 to 1.5 and the body's top is at 0.5, so from y = 10 the roof is met
    // first, at 8.5, and the body at 9.5. Each hit names the child that carries the collider,
    // while its rigidbody is the one on the parent. Layers are likewise taken from the child, so
    // one part of a body can be masked out alone.
    const auto fromAbove = Physics::Raycast({0, 10, 0}, Vector3::Down(), 20, Physics::kAllLayers);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->gameObject(), &roof);
    EXPECT_EQ(fromAbove->rigidbody.Get(), car.GetComponent<Rigidbody>());
    // The roof's layer is not in the mask: the ray goes on to the body part below it.
    const auto carOnly = Physics::Raycast({0, 10, 0}, Vector3::Down(), 20, 1u << kCarLayer);
    ASSERT_TRUE(carOnly);
    EXPECT_EQ(carOnly->gameObject(), &body);
    EXPECT_NEAR(carOnly->distance, 9.5f, 1e-3f);
}

// Rays that only just meet a shape, or only just miss it, along and across the axes: near the
// edges of a mesh, a box and a sphere, and a ray running along an axis into the box's side.
TEST_F(RaycastTest, HitsWhatItBarelyMeetsAndMissesWhatItBarelyPasses) {
    auto floor = std::make_shared<TriangleMesh>();
    floor->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    // Two triangles share the diagonal from corner 0 to corner 2. In this vertex order the cross
    // product of each triangle's first two edges points along +Y, so the floor faces the rays that
    // come from above. Keep the order when changing the corners.
    floor->triangles = {0, 2, 1, 0, 3, 2};
    GameObject::Create("Floor").AddComponent<MeshCollider>(floor);
    GameObject& box = GameObject::Create("Box");
    box.transform().SetPosition({10, 0.5f, 0});
    box.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({-10, 1, 0});
    ball.AddComponent<SphereCollider>(1.0f);

    struct Case {
        Vector3 origin, direction;
        const char* expected;  // nullptr: nothing hit
        float distance;
    };
    // The floor ends at x = 2, the box at x = 10.5 and y = 1, the ball at z = 1, and each near
    // miss passes 0.05 outside. At z = 0.99 the ball's surface is only √(1 - 0.9801) ≈ 0.14 above
    // its centre, so the ray travels about 3.86. The last direction has length √2: the ray meets
    // the ball's top at (-10, 2, 0) after 5 such lengths, yet the distance is √50 ≈ 7.07, so it is
    // measured in metres and not in multiples of the direction.
    const Case cases[] = {
        {{1.99f, 5, 0}, Vector3::Down(), "Floor", 5},
        {{1.99f, 5, -1.99f}, Vector3::Down(), "Floor", 5},
        {{2.05f, 5, 0}, Vector3::Down(), nullptr, 0},
        {{10.49f, 5, 0.49f}, Vector3::Down(), "Box", 4},
        {{10.55f, 5, 0}, Vector3::Down(), nullptr, 0},
        {{5, 0.5f, 0}, Vector3::Right(), "Box", 4.5f},
        {{5, 1.05f, 0}, Vector3::Right(), nullptr, 0},
        {{-10, 5, 0.99f}, Vector3::Down(), "Ball", 4 - std::sqrt(1 - 0.99f * 0.99f)},
        {{-10, 5, 1.05f}, Vector3::Down(), nullptr, 0},
        {{-5, 1, 0}, Vector3{-1, 0, 0}, "Ball", 4},
        {{-5, 7, 0}, Vector3{-1, -1, 0}, "Ball", std::sqrt(50.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        const auto hit = Physics::Raycast(c.origin, c.direction, 20, Physics::kAllLayers);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        // Both queries must agree on hit or miss and on distance. Exactly one entry is expected
        // per collider, also for the floor, which is made of two triangles.
        const auto all = Physics::RaycastAll(c.origin, c.direction, 20, Physics::kAllLayers);
        ASSERT_EQ(all.size(), c.expected ? 1u : 0u);
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject()->Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
        EXPECT_NEAR(all[0].distance, c.distance, 2e-3f);
    }
}

// Whatever changes between two ray casts of one frame, with no step between them, the second
// sees it: the world is brought up to date before every cast, though most casts find nothing
// changed.
TEST(RaycastAfterChanges, SeesEveryChangeMadeSinceTheLastCast) {
    struct Case {
        const char* name;
        bool before, after;                            // the ray down through the origin hits something
        // Two stages, because the first cast has to run between them: build creates the scene in
        // the case's runtime, and the returned function applies the change later. The returned
        // lambdas refer to game objects, which live on in the runtime after build has returned.
        std::function<std::function<void()>()> build;  // makes the scene, returns the change
    };
    // The position is local, so under a parent the box's place in the world depends on that
    // parent.
    auto box = [](const char* name, Vector3 position, Transform* parent = nullptr) -> GameObject& {
        GameObject& o = GameObject::Create(name, parent);
        o.transform().SetLocalPosition(position);
        o.AddComponent<BoxCollider>(Vector3{1, 1, 1});
        return o;
    };
    // The ray runs down the line x = z = 0, and each change brings a collider onto it or takes one
    // off. Turning the ancestor by 90 degrees about Z swings the box from x = 3 onto the Y axis.
    // SetParent with false keeps the local position, so the box jumps from x = 5 to 0. Growing
    // from width 1 to 5 around x = 2 moves the left face from 1.5 to -0.5. The destroyed ones must
    // be gone at once, though destruction itself waits for the end of the frame.
    const Case cases[] = {
        {"parent moved", false, true,
         [&] {
             GameObject& holder = GameObject::Create("Holder");
             holder.transform().SetPosition({5, 0, 0});
             box("Box", {}, &holder.transform());
             return std::function<void()>([&holder] { holder.transform().SetPosition({0, 0, 0}); });
         }},
        {"ancestor turned", false, true,
         [&] {
             GameObject& top = GameObject::Create("Top");
             GameObject& middle = GameObject::Create("Middle", &top.transform());
             box("Box", {3, 0, 0}, &middle.transform());
             return std::function<void()>([&top] { top.transform().SetEulerAngles({0, 0, 90}); });
         }},
        {"moved under another parent", false, true,
         [&] {
             GameObject& here = GameObject::Create("Here");
             GameObject& there = GameObject::Create("There");
             there.transform().SetPosition({5, 0, 0});
             GameObject& b = box("Box", {}, &there.transform());
             return std::function<void()>([&b, &here] { b.transform().SetParent(&here.transform(), false); });
         }},
        {"made a trigger", true, false,
         [&] {
             GameObject& b = box("Box", {});
             return std::function<void()>([&b] { b.GetComponent<BoxCollider>()->SetIsTrigger(true); });
         }},
        {"grown", false, true,
         [&] {
             GameObject& b = box("Box", {2, 0, 0});
             return std::function<void()>([&b] { b.GetComponent<BoxCollider>()->SetSize({5, 1, 1}); });
         }},
        {"added", false, true,
         [&] {
             GameObject& o = GameObject::Create("Empty");
             return std::function<void()>([&o] { o.AddComponent<SphereCollider>(1.0f); });
         }},
        {"body placed by MovePosition", false, true,
         [&] {
             GameObject& b = PhysicsScene::Box("Body", {5, 0, 0});
             return std::function<void()>([&b] { b.GetComponent<Rigidbody>()->MovePosition({0, 0, 0}); });
         }},
        {"body part moved inside its body", false, true,
         [&] {
             GameObject& car = PhysicsScene::Box("Car", {0, 0, 20});
             GameObject& part = box("Part", {0, 0, 5}, &car.transform());
             return std::function<void()>([&part] { part.transform().SetPosition({0, 0, 0}); });
         }},
        {"its collider destroyed (at the end of the frame)", true, false,
         [&] {
             GameObject& b = box("Box", {});
             return std::function<void()>([&b] { Runtime::Current().Destroy(*b.GetComponent<BoxCollider>()); });
         }},
        {"its body's object destroyed (at the end of the frame)", true, false,
         [&] {
             GameObject& b = PhysicsScene::Box("Body", {0, 0, 0});
             return std::function<void()>([&b] { Runtime::Current().Destroy(b); });
         }},
        {"moved to another layer", true, false,
         [&] {
             GameObject& b = box("Box", {});
             b.SetLayer(kWallLayer);
             return std::function<void()>([&b] { b.SetLayer(kCarLayer); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // It must exist before build runs, and being local to the loop it takes the case's scene
        // away with it.
        Testing::TestRuntime rt;
        const auto change = c.build();
        // The mask holds layer 8 and layer 0 (the shift binds tighter than the |), so objects
        // without a set layer are found, and moving a box to layer 9 hides it.
        auto hits = [] {
            return Physics::Raycast({0, 10, 0}, Vector3::Down(), Mathf::Infinity, 1u << kWallLayer | 1u).has_value();
        };
        EXPECT_EQ(hits(), c.before);
        EXPECT_EQ(hits(), c.before);  // a cast with nothing changed in between
        change();
        EXPECT_EQ(hits(), c.after);
    }
}

// Bodies moved by the step: a ray cast right after it finds every collider a body carries (its
// own, a part on a child, a trigger on a child, a body riding on it) where the transforms say.
TEST_F(RaycastTest, FindsWhatTheStepMovedWhereItNowIs) {
    GameObject& faller = PhysicsScene::Box("Faller", {0, 40, 0});
    GameObject& part = GameObject::Create("Part", &faller.transform());
    part.transform().SetLocalPosition({0, 0, 3});
    part.AddComponent<BoxCollider>(Vector3{1, 1, 1});
    GameObject& zone = GameObject::Create("Zone", &faller.transform());
    zone.transform().SetLocalPosition({0, 0, -3});
    zone.AddComponent<SphereCollider>(0.5f).SetIsTrigger(true);
    GameObject& rider = PhysicsScene::Box("Rider", {3, 0, 0});
    // Keeping the local position puts the rider at (3, 40, 0), level with the faller, though it
    // has a Rigidbody of its own.
    rider.transform().SetParent(&faller.transform(), false);
    GameObject& lone = PhysicsScene::Box("Lone", {-3, 40, 0});

    for (int frame = 0; frame < 30; ++frame) {
        runtime.Step(PhysicsScene::kStep);
        for (GameObject* o : {&faller, &part, &zone, &rider, &lone}) {
            SCOPED_TRACE(o->Name() + " at frame " + std::to_string(frame));
            const Vector3 at = o->transform().Position();
            // The five objects stand 3 m apart, so each downward ray has only its own object below
            // it. All of them reach 0.5 above their centre, the boxes by half their height and the
            // zone by its radius, so one expected height fits all. Collide is needed for the zone,
            // which is a trigger.
            const auto hit = Physics::Raycast(at + Vector3{0, 10, 0}, Vector3::Down(), 20, Physics::kAllLayers,
                                              QueryTriggerInteraction::Collide);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->gameObject(), o);
            EXPECT_NEAR(hit->point.y, at.y + 0.5f, 1e-3f);
        }
    }
    EXPECT_LT(faller.transform().Position().y, 39.0f);  // it did fall
}

}  // namespace
}  // namespace Engine
