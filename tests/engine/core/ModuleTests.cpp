#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

std::vector<std::string> calls;

struct LateModule : RuntimeModule {
    explicit LateModule(Runtime&) {}
    int Order() const override { return -5; }
    void PollInput() override { calls.push_back("late poll"); }
    void Render() override { calls.push_back("late render"); }
};

// Creates another module from inside its own hook, as a click that plays the first sound does.
struct EagerModule : RuntimeModule {
    explicit EagerModule(Runtime& r) : runtime(r) {}
    void PollInput() override {
        calls.push_back("eager poll");
        runtime.Module<LateModule>();
    }
    Runtime& runtime;
};

TEST(RuntimeModuleTest, AModuleCreatedInsideAHookJoinsTheNextPhase) {
    Testing::TestRuntime runtime;
    calls.clear();
    runtime->Module<EagerModule>();
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"eager poll", "late render"}));
    calls.clear();
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late poll", "eager poll", "late render"}));  // in order
}

}  // namespace
}  // namespace Engine
