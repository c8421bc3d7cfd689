/*
 * Checks that an Animator's bool parameters read false until set, and that ParameterChanged fires
 * on a real change of value, not on each SetBool call.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"

namespace {

TEST(Animator, BoolParametersAnnounceOnlyChanges) {
    Engine::Testing::TestRuntime rt;
    auto& animator = Engine::GameObject::Create("button").AddComponent<Engine::Animator>();
    std::vector<std::pair<std::string, bool>> changes;
    animator.ParameterChanged.Subscribe(
        [&](const std::string& name, bool value) { changes.emplace_back(name, value); });

    EXPECT_FALSE(animator.GetBool("Input"));
    animator.SetBool("Input", false);  // reads false already
    animator.SetBool("Input", true);
    animator.SetBool("Input", true);
    animator.SetBool("Other", true);
    animator.SetBool("Input", false);
    EXPECT_FALSE(animator.GetBool("Input"));
    EXPECT_TRUE(animator.GetBool("Other"));
    // Five SetBool calls leave three entries: the first false and the repeated true match the
    // value already held, so neither is announced.
    const std::vector<std::pair<std::string, bool>> expected = {{"Input", true}, {"Other", true}, {"Input", false}};
    EXPECT_EQ(changes, expected);
}

}  // namespace
