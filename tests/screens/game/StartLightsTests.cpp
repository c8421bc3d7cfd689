/*
 * Plays a start countdown on a panel of lamps frame by frame and checks when each lamp's alpha
 * leaves zero, where the panel stands, and how a zero time scale, a second cue or a tiny lamp
 * count changes this. Tests create the runtime before the lamps and step one frame before the cue.
 * Onsets both advances time and measures it, so it has to follow PlayAnimation directly for its
 * times to count from the cue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/game/StartlightCanvas.h"

namespace {

using Zorvik::Menu::Game::StartlightCanvas;

constexpr float kFrame = 1.0f / 60.0f;

struct Lights {
    explicit Lights(int count) {
        Engine::GameObject& panel = Engine::GameObject::Create("Lights");
        Engine::UI::RectTransform::Of(panel).SetAnchoredPosition({0.0f, 220.0f});
        canvas = &panel.AddComponent<StartlightCanvas>();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& lamp = Engine::GameObject::Create("Light", &panel.transform());
            groups.push_back(&lamp.AddComponent<Engine::UI::CanvasGroup>());
            // Both lists are filled in the same order, so groups[i] is the lamp the canvas holds
            // at index i.
            canvas->colourGroup.emplace_back(groups.back());
        }
    }
    // Scaled seconds from the cue at which each light first shows (negative: never).
    std::vector<float> Onsets(Engine::Testing::TestRuntime& rt, float seconds) {
        std::vector<float> at(groups.size(), -1.0f);
        const double start = Engine::Time::TimeSinceStart();
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            // Stepping comes before sampling, so the earliest time that can be reported is one
            // frame, not zero.
            rt.Step(kFrame);
            for (std::size_t i = 0; i < groups.size(); ++i) {
                if (at[i] < 0.0f && groups[i]->alpha > 0.0f) {
                    at[i] = static_cast<float>(Engine::Time::TimeSinceStart() - start);
                }
            }
        }
        return at;
    }

    StartlightCanvas* canvas = nullptr;
    std::vector<Engine::UI::CanvasGroup*> groups;
};

TEST(StartLights, EachLightComesOnAtItsShareOfTheCountAndTheLastAtTheEnd) {
    struct Case {
        int lights;
        std::vector<float> onsets;  // s after the cue
    };
    // The first lamp is due at 1 s and the other 3 s are split into count - 1 gaps: 1.5 s for
    // three lamps, 0.75 s for five.
    for (const Case& c : {Case{3, {1.0f, 2.5f, 4.0f}}, Case{5, {1.0f, 1.75f, 2.5f, 3.25f, 4.0f}}}) {
        Engine::Testing::TestRuntime rt;
        Lights lights(c.lights);
        rt.Step(kFrame);
        lights.canvas->PlayAnimation(4.0f);
        const std::vector<float> at = lights.Onsets(rt, 6.5f);
        for (int i = 0; i < c.lights; ++i) {
            // A light is first seen lit in the frame after its fade starts.
            EXPECT_GT(at[i], c.onsets[i] - 0.001f) << c.lights << " lights, light " << i;
            EXPECT_LE(at[i], c.onsets[i] + kFrame + 0.001f) << c.lights << " lights, light " << i;
        }
        // Lit, and the panel back at rest once the sequence is over.
        for (auto* group : lights.groups) EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_NEAR(Engine::UI::RectTransform::Of(lights.canvas->gameObject()).AnchoredPosition().y, 220.0f, 0.01f);
    }
}

TEST(StartLights, ThePanelDropsInAndTheCountFreezesAtTimeScaleZero) {
    Engine::Testing::TestRuntime rt;
    Lights lights(3);
    rt.Step(kFrame);
    lights.canvas->PlayAnimation(4.0f);
    rt.Seconds(0.5f, kFrame);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(lights.canvas->gameObject()).AnchoredPosition().y, -10.0f, 0.01f);
    rt.Seconds(0.7f, kFrame);  // 1.2 s: the first light is fading in
    const float first = lights.groups[0]->alpha;
    EXPECT_GT(first, 0.0f);
    Engine::Time::SetTimeScale(0.0f);
    // On unscaled time the count would go from 1.2 s to 4.2 s here, past the onsets of all three
    // lamps.
    rt.Seconds(3.0f, kFrame);
    EXPECT_FLOAT_EQ(lights.groups[0]->alpha, first);
    EXPECT_FLOAT_EQ(lights.groups[1]->alpha, 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    // 1.2 + 1.4 = 2.6 s, just past the second onset at 2.5 s and well short of the third at 4 s.
    rt.Seconds(1.4f, kFrame);  // 2.6 s of the count
    EXPECT_GT(lights.groups[1]->alpha, 0.0f);
    EXPECT_FLOAT_EQ(lights.groups[2]->alpha, 0.0f);
}

TEST(StartLights, ANewCueKillsTheRunningSequenceAndStartsAgainFromDark) {
    Engine::Testing::TestRuntime rt;
    Lights lights(3);
    rt.Step(kFrame);
    lights.canvas->PlayAnimation(4.0f);
    rt.Seconds(2.9f, kFrame);
    ASSERT_FLOAT_EQ(lights.groups[1]->alpha, 1.0f);
    lights.canvas->PlayAnimation(4.0f);
    // No frame has passed since the cue, so PlayAnimation itself must have darkened the lamps.
    for (auto* group : lights.groups) EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    const std::vector<float> at = lights.Onsets(rt, 5.0f);
    EXPECT_NEAR(at[0], 1.0f, kFrame + 0.001f);
    // Had the old sequence lived on, its last lamp would show 4.0 - 2.9 = 1.1 s after the new cue.
    EXPECT_NEAR(at[2], 4.0f, kFrame + 0.001f);
}

TEST(StartLights, OneLightComesOnAtTheCueInsteadOfDividingByZero) {
    Engine::Testing::TestRuntime rt;
    Lights lights(1);
    rt.Step(kFrame);
    lights.canvas->PlayAnimation(4.0f);
    const std::vector<float> at = lights.Onsets(rt, 5.0f);
    EXPECT_NEAR(at[0], kFrame, 0.001f);
    EXPECT_FLOAT_EQ(lights.groups[0]->alpha, 1.0f);
    // Without lamps the sequence still has to run and bring the panel back to rest.
    Lights none(0);
    rt.Step(kFrame);
    none.canvas->PlayAnimation(4.0f);
    rt.Seconds(5.0f, kFrame);
    EXPECT_NEAR(Engine::UI::RectTransform::Of(none.canvas->gameObject()).AnchoredPosition().y, 220.0f, 0.01f);
}

}  // namespace
