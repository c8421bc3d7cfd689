// The contact shadow: a soft dark patch that lies flat on the ground under a tilted, lifted or
// turned parent (its pixels are checked with the course render tests).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/procedural/ContactShadow.h"
#include "engine/testing/TestRuntime.h"

namespace Zorvik::Content {
namespace {

using Engine::Vector3;

TEST(ContactShadowTest, LiesFlatUnderItsParentWhateverThePose) {
    Engine::Testing::TestRuntime runtime;
    Engine::GameObject& car = Engine::GameObject::Create("Car");
    ContactShadow& shadow = ContactShadow::Add(car.transform(), 2.0f, 4.0f, 0.6f, {0.0f, 0.0f, 1.0f});
    struct Pose {
        Vector3 position, euler;
    };
    for (const Pose& pose :
         {Pose{{3, 0, 4}, {0, 0, 0}}, Pose{{-5, 1.8f, 2}, {25, 70, -30}}, Pose{{0, 0.4f, 0}, {0, -135, 90}}}) {
        car.transform().SetPosition(pose.position);
        car.transform().SetEulerAngles(pose.euler);
        runtime.Frames(1);
        const Vector3 expected = car.transform().TransformPoint({0.0f, 0.0f, 1.0f});
        const Vector3 at = shadow.transform().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
        EXPECT_NEAR(at.y, ContactShadow::kLift, 1e-4f);  // on the ground, however high the car
        EXPECT_NEAR(shadow.transform().Up().y, 1.0f, 1e-3f);
        // It turns with the car's heading.
        const Vector3 heading = car.transform().Forward();
        const Vector3 along = shadow.transform().Forward();
        if (heading.x * heading.x + heading.z * heading.z > 0.01f) {
            EXPECT_GT(along.x * heading.x + along.z * heading.z, 0.0f);
        }
    }
}

// A resting parent leaves the quad untouched; any change of what the placement depends on puts
// it back under the parent on the next frame.
TEST(ContactShadowTest, StaysPutUnderARestingParentAndFollowsEveryChange) {
    Engine::Testing::TestRuntime runtime;
    Engine::GameObject& car = Engine::GameObject::Create("Car");
    car.transform().SetPosition({2, 0.5f, -1});
    car.transform().SetEulerAngles({0, 40, 0});
    ContactShadow& shadow = ContactShadow::Add(car.transform(), 2.0f, 4.0f, 0.6f, {0.0f, 0.0f, 1.0f});
    Engine::Transform& quad = shadow.transform();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"parent moved",
         [&] {
             car.transform().SetPosition({-3, 0.5f, 6});
         }},
        {"parent turned",
         [&] {
             car.transform().SetEulerAngles({0, -70, 0});
         }},
        {"parent scaled",
         [&] {
             car.transform().SetLocalScale({2, 1, 2});
         }},
        {"offset changed",
         [&] {
             shadow.offset = {1.0f, 0.0f, -2.0f};
         }},
        {"ground raised", [&] { shadow.groundY = 0.4f; }},
        {"quad moved by someone else",
         [&] {
             quad.SetPosition({9, 9, 9});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        runtime.Frames(1);
        const unsigned resting = quad.Version();
        runtime.Frames(3);
        EXPECT_EQ(quad.Version(), resting);  // nothing written while nothing changed
        car.transform().SetPositionAndRotation(car.transform().Position(), car.transform().Rotation());
        runtime.Frames(1);
        EXPECT_EQ(quad.Version(), resting);  // nor when the parent is written with the pose it had

        change.apply();
        runtime.Frames(1);
        // The offset turns with the parent but does not grow with its scale.
        const Vector3 expected = car.transform().Position() + car.transform().Rotation() * shadow.offset;
        const Vector3 at = quad.Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
        EXPECT_NEAR(at.y, shadow.groundY + ContactShadow::kLift, 1e-4f);
        const Vector3 heading = car.transform().Forward(), along = quad.Forward();
        EXPECT_NEAR(along.x * heading.z - along.z * heading.x, 0.0f, 1e-3f);  // same heading
        EXPECT_GT(along.x * heading.x + along.z * heading.z, 0.0f);
    }
}

}  // namespace
}  // namespace Zorvik::Content
