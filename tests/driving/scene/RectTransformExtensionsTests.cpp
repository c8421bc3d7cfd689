/*
 * Applies each of the four edge setters to a stretched child rectangle and checks that one
 * component of its offsets changes while the other three keep their values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "driving/scene/RectTransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/RectTransform.h"

namespace {

using Zorvik::Menu::RectTransformExtensions;

TEST(RectTransformExtensions, EachSetsOneOffsetAndKeepsTheOthers) {
    Engine::Testing::TestRuntime rt;
    // Right and top are given as positive insets but stored negated in offsetMax: SetRight(5)
    // gives x = -5, while SetLeft(5) gives offsetMin x = 5.
    struct Case {
        const char* name;
        std::function<void(Engine::UI::RectTransform&)> apply;
        Engine::Vector2 offsetMin;
        Engine::Vector2 offsetMax;
    };
    // Start: stretched over the parent with offsets min (10, 20), max (-30, -40).
    const Case cases[] = {
        {"left", [](auto& rt) { RectTransformExtensions::SetLeft(rt, 5); }, {5, 20}, {-30, -40}},
        {"right", [](auto& rt) { RectTransformExtensions::SetRight(rt, 5); }, {10, 20}, {-5, -40}},
        {"top", [](auto& rt) { RectTransformExtensions::SetTop(rt, 5); }, {10, 20}, {-30, -5}},
        {"bottom", [](auto& rt) { RectTransformExtensions::SetBottom(rt, 5); }, {10, 5}, {-30, -40}},
    };
    Engine::GameObject& parent = Engine::GameObject::Create("parent");
    Engine::UI::RectTransform::Of(parent).SetSizeDelta({400, 300});
    for (const Case& c : cases) {
        // A fresh child for each case, so one setter's result cannot leak into the next.
        Engine::GameObject& child = Engine::GameObject::Create(c.name, &parent.transform());
        auto& rect = Engine::UI::RectTransform::Of(child);
        // Anchored to the parent's corners, the offsets measure distances from its edges; a right
        // inset of 30 is therefore -30.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({10, 20});
        rect.SetOffsetMax({-30, -40});
        c.apply(rect);
        EXPECT_EQ(rect.OffsetMin(), c.offsetMin) << c.name;
        EXPECT_EQ(rect.OffsetMax(), c.offsetMax) << c.name;
    }
}

}  // namespace
