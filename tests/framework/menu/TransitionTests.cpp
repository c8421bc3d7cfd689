/*
 * Drives menu transitions frame by frame and checks when each request's task ends, with which
 * result, and the alpha or position reached by then. Requests go to a TransitionState, whose
 * ShouldActive tells the wanted state at once and CurrentActive the state reached. The request
 * tests mostly use a fade on a canvas group; later ones run a fade or slide directly, without a
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/menu/TransitionState.h"
#include "framework/menu/transition/TransitionFade.h"
#include "framework/menu/transition/TransitionSlide.h"

namespace {

using Quillfen::Menu::TransitionState;
using Quillfen::Menu::Transition::TransitionFade;
using Quillfen::Menu::Transition::TransitionSlide;

// A fade or slide takes 0.5 s, about 30 of these frames, so the 0.6 s waits below (36 frames)
// leave a margin around it.
constexpr float kFrame = 1.0f / 60.0f;

class Transitions : public ::testing::Test {
protected:
    // A menu-like object whose canvas group is faded.
    TransitionState& Make(bool withFade) {
        Engine::GameObject& object = Engine::GameObject::Create("menu");
        group = &object.AddComponent<Engine::UI::CanvasGroup>();
        // Added after the canvas group, because the fade sets the group's alpha to 0 as soon as it
        // is attached.
        if (withFade) fade = &object.AddComponent<TransitionFade>();
        return object.AddComponent<TransitionState>();
    }
    // Brings a state to shown with its transitions run through.
    void ShowNow(TransitionState& state) {
        Engine::Task<bool> in = state.In();
        rt.Seconds(0.6f, kFrame);
        ASSERT_TRUE(in.IsCompleted());
        ASSERT_TRUE(in.Result());
    }

    Engine::Testing::TestRuntime rt;
    // Both point into the object of the latest Make call and own nothing; fade stays null after
    // Make(false).
    Engine::UI::CanvasGroup* group = nullptr;
    TransitionFade* fade = nullptr;
};

TEST_F(Transitions, WithoutTransitionComponentsRequestsEndWithTheFrame) {
    TransitionState& state = Make(false);
    Engine::Task<bool> in = state.In();
    // Even with nothing to animate, the answer waits for the frame; only the wanted state turns at
    // once.
    EXPECT_FALSE(in.IsCompleted());
    EXPECT_TRUE(state.ShouldActive());
    rt.Step(kFrame);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_TRUE(in.Result());
    EXPECT_TRUE(state.CurrentActive());
    Engine::Task<bool> out = state.Out();
    rt.Step(kFrame);
    EXPECT_TRUE(out.Result());
    EXPECT_FALSE(state.CurrentActive());
}

TEST_F(Transitions, OutThenInWithinOneFrameCancelBoth) {
    TransitionState& state = Make(true);
    ShowNow(state);
    // Out turns the wanted state off and In turns it on again before a frame has run, so nothing
    // is left to change and both answer false.
    Engine::Task<bool> out = state.Out();
    Engine::Task<bool> in = state.In();
    rt.Step(kFrame);
    ASSERT_TRUE(out.IsCompleted());
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_FALSE(out.Result());
    EXPECT_FALSE(in.Result());
    EXPECT_TRUE(state.ShouldActive());
    rt.Seconds(0.6f, kFrame);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);  // no fade ran
}

TEST_F(Transitions, InTwiceAnswersTheSecondAtOnce) {
    TransitionState& state = Make(true);
    Engine::Task<bool> first = state.In();
    // The menu is already wanted, so the second call is answered without a frame and leaves the
    // first one pending.
    Engine::Task<bool> second = state.In();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    rt.Seconds(0.6f, kFrame);
    EXPECT_TRUE(first.Result());
}

TEST_F(Transitions, OutDuringInRunsAfterIt) {
    TransitionState& state = Make(true);
    Engine::Task<bool> in = state.In();
    rt.Seconds(0.2f, kFrame);  // the fade in is running
    // Out answers false after one frame, yet its wish is kept: the running In finishes at about
    // 0.5 s, fades out until about 1 s and then answers false itself, as the menu did not stay
    // shown.
    Engine::Task<bool> out = state.Out();
    rt.Step(kFrame);
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_FALSE(out.Result());
    EXPECT_FALSE(in.IsCompleted());
    rt.Seconds(0.4f, kFrame);  // the fade in has ended; the fade out runs now
    EXPECT_FALSE(in.IsCompleted());
    EXPECT_TRUE(state.CurrentActive());
    rt.Seconds(0.6f, kFrame);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_FALSE(in.Result());
    EXPECT_FALSE(state.ShouldActive());
    EXPECT_FALSE(state.CurrentActive());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(Transitions, AtTimeScaleZeroTheRequestEndsWithTheAnimation) {
    TransitionState& state = Make(true);
    Engine::Time::SetTimeScale(0.0f);
    Engine::Task<bool> in = state.In();
    // 28 frames (0.467 s) fall short of the fade's 0.5 s and three more pass it. Scaled time
    // stands still here, so fade and request must both count unscaled time.
    rt.Seconds(0.5f - 2 * kFrame, kFrame);
    EXPECT_FALSE(in.IsCompleted());
    rt.Seconds(3 * kFrame, kFrame);
    EXPECT_TRUE(fade->Finished());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_TRUE(in.Result());
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Transitions, FadeValuesAtHalfTime) {
    struct Case {
        bool in;
        float startAlpha;
        float halfAlpha;
    };
    const float share = std::pow(2.0f, -7.5f);  // 0.0055 of the way in, 0.9945 of the way out
    // The cases from 0.5 show that a fade starts at the current alpha and covers what is left: in
    // gives 0.5 + 0.5 * 0.0055 = 0.5028, out 0.5 * 0.0055 = 0.0028.
    for (const Case& c : {Case{true, 0.0f, share}, Case{false, 1.0f, share}, Case{true, 0.5f, 0.5f + 0.5f * share},
                          Case{false, 0.5f, 0.5f * share}}) {
        Make(true);
        group->alpha = c.startAlpha;
        Engine::Task<void> run = c.in ? fade->In() : fade->Out();
        rt.Step(0.25f);
        EXPECT_NEAR(group->alpha, c.halfAlpha, 1e-5f) << c.in << " from " << c.startAlpha;
        EXPECT_FALSE(run.IsCompleted());
        rt.Step(0.25f);
        EXPECT_FLOAT_EQ(group->alpha, c.in ? 1.0f : 0.0f);
        EXPECT_TRUE(fade->Finished());
        EXPECT_TRUE(run.IsCompleted());
    }
    // A power of two never reaches 0, so the curves' end values are checked separately.
    EXPECT_FLOAT_EQ(TransitionFade::EaseIn(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(TransitionFade::EaseOut(1.0f), 1.0f);
}

TEST_F(Transitions, AFadeStartsInvisible) {
    Make(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    rt.Frames(5, kFrame);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(Transitions, SlideMovesFromItsOffsetAndBack) {
    struct Case {
        bool rectangle;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        Engine::GameObject& built = Engine::GameObject::Create("built");
        // Kept inactive until position and offset are set, because the slide takes both when it
        // wakes.
        built.SetActive(false);
        if (c.rectangle) {
            Engine::UI::RectTransform::Of(built).SetAnchoredPosition3D({10, 20, 0});
        } else {
            built.transform().SetLocalPosition({10, 20, 0});
        }
        auto& s = built.AddComponent<TransitionSlide>();
        s.startOffset = {0, -100, 0};
        built.SetActive(true);  // wakes: hidden at default - offset
        EXPECT_EQ(s.DefaultPosition(), (Engine::Vector3{10, 20, 0}));
        EXPECT_EQ(s.CurrentPosition(), (Engine::Vector3{10, 120, 0}));
        Engine::Task<void> in = s.In();
        rt.Step(0.25f);
        const float sinHalf = std::sin(std::numbers::pi_v<float> / 4.0f);
        // At half time In is at 120 - 100 * 0.7071 = 49.29 and Out, below, at 20 + 100 * 0.2929 =
        // 49.29: both pass the same point.
        EXPECT_NEAR(s.CurrentPosition().y, 120.0f - 100.0f * sinHalf, 1e-3f);
        rt.Step(0.25f);
        EXPECT_EQ(s.CurrentPosition(), (Engine::Vector3{10, 20, 0}));
        EXPECT_TRUE(in.IsCompleted());
        Engine::Task<void> out = s.Out();
        rt.Step(0.25f);
        EXPECT_NEAR(s.CurrentPosition().y, 20.0f + 100.0f * (1.0f - sinHalf), 1e-3f);
        rt.Step(0.25f);
        EXPECT_NEAR(s.CurrentPosition().y, 120.0f, 1e-4f);
        if (c.rectangle) {
            EXPECT_NEAR(built.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition3D().y, 120.0f, 1e-4f);
        }
    }
}

}  // namespace
