#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    Testing::TestRuntime runtime;
};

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
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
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

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), 18.9f).has_value());
    const auto far = Physics::Raycast({0, 0, 0}, Vector3::Forward(), 19.1f);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->gameObject(), &wall);
    const auto withTriggers =
        Physics::Raycast({0, 0, 0}, Vector3::Forward(), 100, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->gameObject(), &zone);
    EXPECT_NEAR(withTriggers->distance, 2.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero()).has_value());
    // A ray never hits a collider it starts inside.
    const auto fromInside = Physics::Raycast({0, 0, 20}, Vector3::Forward(), 100);
    EXPECT_FALSE(fromInside.has_value());
}

TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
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

}  // namespace
}  // namespace Engine
