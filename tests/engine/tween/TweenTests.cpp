// Tweens: the eases, sequences, killing, time scales and targets that go away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine::Tweening {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// googletest finds this by the argument's namespace and uses it in failure messages, in place of
// the raw bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << static_cast<int>(c.ease) << " at " << c.t; }

// Each row gives a curve's value at one point. The Back rows are written out from t * t * ((s + 1)
// * t - s). At t = 0.2 that is 0.04 * (0.5403 - 1.7016), about -0.046. Out-back mirrors it as 1 -
// in(1 - t), so at 0.8 it gives about 1.046.
const EaseCase kEases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::Linear, 1.0f, 1.0f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.5f, 0.5f},
    // Back: s = 1.70158; in-back dips below 0, out-back passes 1.
    {Ease::InBack, 0.5f, 0.125f * (2.70158f) - 0.25f * 1.70158f},
    {Ease::InBack, 0.2f, 0.04f * (2.70158f * 0.2f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1 + 0.25f * (2.70158f * -0.5f + 1.70158f)},
    {Ease::OutBack, 0.8f, 1 + 0.04f * (2.70158f * -0.2f + 1.70158f)},
    {Ease::InBack, 0.0f, 0.0f},
    {Ease::OutBack, 1.0f, 1.0f},
    {Ease::OutExpo, 0.5f, 1 - std::exp2(-5.0f)},
};

// Runs once for each row of kEases, so a wrong curve fails under its own test name without hiding
// the others.
class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, AtFixedPoints) {
    EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, Eases, ::testing::ValuesIn(kEases));

TEST(EaseShape, BackOvershootsAndLinearStaysInside) {
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // Adding 0.05f repeatedly gathers rounding error, so t need not land exactly on 1; the table
    // covers that end point.
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        const float v = Easing::Evaluate(Ease::Linear, t);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

// Shared setup for the tests that need running frames. Each test gets a fresh runtime and one
// object to move, and advances time itself by kDt per frame or by a chosen step.
class Tweening : public ::testing::Test {
protected:
    Tweening() : object(GameObject::Create("Mover")) {}

    // Members are built in the order of declaration, so keeping the runtime ahead of object means
    // it already exists when the constructor calls Create.
    Testing::TestRuntime runtime;
    GameObject& object;
    static constexpr float kDt = 0.1f;
};

TEST_F(Tweening, AMoveReachesItsEndOnceAndCompletes) {
    int completed = 0;
    Tween t =
        Tweens::LocalMove(object.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Five frames of 0.1 s are half of the 1 s move, so x is 5. The ten frames that follow run
    // half a second past the end, which would expose a second completion or an overshoot.
    runtime.Frames(5, kDt);
    EXPECT_NEAR(object.transform().LocalPosition().x, 5, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    runtime.Frames(10, kDt);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(Tweening, KillStopsWhereItIsWithoutCompleting) {
    int completed = 0;
    Tween t =
        Tweens::LocalMove(object.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    runtime.Frames(3, kDt);
    t.Kill();
    // Three frames have brought x to 3. Running far beyond the planned end shows that the killed
    // tween neither moves the object nor completes later.
    runtime.Frames(20, kDt);
    EXPECT_NEAR(object.transform().LocalPosition().x, 3, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    // Completing on the kill jumps to the end first.
    Tween u = Tweens::LocalMove(object.transform(), {-4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    runtime.Step(kDt);
    // The count was still 0 after the plain kill, so the 1 checked below comes from this call
    // alone.
    u.Kill(true);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, -4);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, AScaledTweenStopsAtTimeScaleZeroWhileARealTimeOneRuns) {
    GameObject& other = GameObject::Create("Other");
    Tweens::LocalMove(object.transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time; the one above follows the scaled game time.
    Tweens::LocalMove(other.transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    runtime.Step(kDt);
    Time::SetTimeScale(0);
    runtime.Frames(4, kDt);
    // The first step ran at full scale and moved both to 0.1. The four frames at scale 0 add
    // nothing here but 0.4 to the real-time tween.
    EXPECT_NEAR(object.transform().LocalPosition().x, 0.1f, 1e-4f);
    EXPECT_NEAR(other.transform().LocalPosition().x, 0.5f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // Two frames of 0.1 s at half scale are worth 0.1 s, so the tween resumes from 0.1 and reaches
    // 0.2 without catching up on the pause.
    runtime.Frames(2, kDt);
    EXPECT_NEAR(object.transform().LocalPosition().x, 0.2f, 1e-4f);
}

TEST_F(Tweening, ATweenOnADestroyedTargetStopsSilently) {
    int completed = 0;
    Tween t = Tweens::LocalMove(object.transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    runtime.Step(kDt);
    // The handle t outlives its target. The tween has to notice the loss by itself, drop out of
    // the runner and skip OnComplete, since the move was never finished.
    runtime->Destroy(object);
    runtime.Frames(20, kDt);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // harmless
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Runner().ActiveCount(), 0u);
}

TEST_F(Tweening, ASequenceRunsItsPartsAndCallbacksOnceInOrder) {
    std::vector<std::string> log;
    GameObject& other = GameObject::Create("Other");
    Sequence s = Tweens::NewSequence();
    // The timeline in seconds: "start" at 0, the first move from 0 to 0.5, and the joined move
    // from 0 to 1. What is appended next waits for the longer of the two, so "after join" falls at
    // 1, the interval ends at 1.5 with its callback, and the last move ends at 2. InsertCallback
    // takes an absolute time, so "inserted" falls at 0.25 although it is added last, and the
    // duration stays 2.
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(Tweens::LocalMove(object.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMove(other.transform(), {0, 2, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("after join"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Tweens::LocalMove(object.transform(), {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("inserted"); })
        .OnComplete([&] { log.push_back("done"); });
    // Real time: a long frame is not cut down to the game's longest step.
    s.SetUpdate(true);
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    // 0.3 s passes the callbacks at 0 and 0.25. The first move is 0.3 / 0.5 done, the joined one
    // 0.3 / 1 of the way to 2, so both read 0.6.
    runtime.Step(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inserted"}));
    EXPECT_NEAR(object.transform().LocalPosition().x, 0.6f, 1e-4f);
    EXPECT_NEAR(other.transform().LocalPosition().y, 0.6f, 1e-4f);
    // One long frame passes the rest: everything fires once, in timeline order.
    runtime.Step(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inserted", "after join", "after interval", "done"}));
    // Both moves of this object were passed in the one long frame; it ends at 0 because the later
    // move is applied last.
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(other.transform().LocalPosition().y, 2);
    runtime.Frames(5, kDt);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(Tweening, AKilledSequenceFiresNoFurtherCallbacks) {
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(object.transform(), {1, 0, 0}, 1.0f))
        .AppendCallback([&] { log.push_back("late"); })
        .OnComplete([&] { log.push_back("done"); });
    runtime.Step(0.5f);
    s.Kill();
    runtime.Frames(20, kDt);
    EXPECT_TRUE(log.empty());
    // A bound is enough here: the sequence runs on game time, and what matters is that the object
    // stopped short of its end.
    EXPECT_LT(object.transform().LocalPosition().x, 1.0f);
}

// The callback does not touch the destroyed object, yet it must not run: losing the target of one
// part ends the whole sequence, not just that part.
TEST_F(Tweening, ASequenceStopsWhenATargetOfItsPartsGoes) {
    bool called = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(object.transform(), {1, 0, 0}, 1.0f)).AppendCallback([&] { called = true; });
    runtime.Step(0.5f);
    runtime->Destroy(object);
    runtime.Frames(20, kDt);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweening, AStartLightSequenceOnUiGraphics) {
    GameObject& canvasObject = GameObject::Create("Startlight");
    UI::RectTransform::Of(canvasObject);
    canvasObject.AddComponent<UI::Canvas>();
    GameObject& lights = GameObject::Create("Lights", &canvasObject.transform());
    UI::RectTransform& rect = UI::RectTransform::Of(lights);
    rect.SetAnchoredPosition({0, 100});
    std::vector<UI::CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        GameObject& light = GameObject::Create("Light", &lights.transform());
        light.AddComponent<UI::Image>();
        groups.push_back(&light.AddComponent<UI::CanvasGroup>());
        groups.back()->alpha = 0;
    }
    std::vector<int> cues;
    Sequence s = Tweens::NewSequence();
    // The move down takes 0.2 s. Each light then adds a cue, a 0.3 s fade and a 0.2 s gap, so the
    // cues fall at 0.2, 0.7 and 1.2. The move back up runs from 1.7 to 1.9.
    s.Append(Tweens::AnchorMove(rect, {0, -10}, 0.2f).SetEase(Ease::OutBack));
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callbacks run long after this loop has ended;
        // cues is captured by reference so that the test can read it.
        s.AppendCallback([&cues, i] { cues.push_back(i); });
        s.Append(Tweens::Fade(*groups[i], 1, 0.3f));
        s.AppendInterval(0.2f);
    }
    s.Append(Tweens::AnchorMove(rect, {0, 100}, 0.2f).SetEase(Ease::InBack));
    runtime.Step(0.1f);
    // Out-back overshoots below the target half-way already... and lands on it.
    runtime.Step(0.1f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -10, 1e-3f);
    // The first cue lies exactly at 0.2 s, and a step that ends on a callback's time already fires
    // it.
    EXPECT_EQ(cues, std::vector<int>{0});
    // At 0.5 s the first fade has just ended and the second light is still waiting for its cue at
    // 0.7.
    runtime.Step(0.3f);
    EXPECT_FLOAT_EQ(groups[0]->alpha, 1);
    EXPECT_FLOAT_EQ(groups[1]->alpha, 0);
    runtime.Frames(30, kDt);
    EXPECT_EQ(cues, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(groups[2]->alpha, 1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100, 1e-3f);
}

TEST_F(Tweening, FadesAndColoursOfGraphics) {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    GameObject& o = GameObject::Create("Label", &canvasObject.transform());
    UI::Text& text = o.AddComponent<UI::Text>();
    UI::Image& image = o.AddComponent<UI::Image>();
    Tweens::Fade(text, 0, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    runtime.Frames(5, kDt);
    EXPECT_NEAR(text.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(image.color.g, 0.5f, 1e-4f);
    // Killing by target returns how many tweens were stopped. The target is the component and not
    // its object, so the fade of the text on the same object carries on to 0.
    EXPECT_EQ(Tweens::Kill(image), 1);
    runtime.Frames(10, kDt);
    EXPECT_NEAR(image.color.g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(text.color.a, 0);
}

TEST_F(Tweening, AMoveOfAUiElementIsItsNewAnchoredPlace) {
    UI::UISystem::Current().SetScreenSize({1920, 1080});
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    GameObject& o = GameObject::Create("Panel", &canvasObject.transform());
    UI::RectTransform& rect = UI::RectTransform::Of(o);
    // With a 1920 x 1080 screen the centre is at (960, 540). A move to screen x 1160 must
    // therefore end with an anchored x of 200, the offset from that centre.
    Tweens::Move(o.transform(), {960 + 200, 540, 0}, 1.0f).SetEase(Ease::Linear);
    runtime.Frames(10, kDt);
    EXPECT_NEAR(rect.AnchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rect.ScreenRect().Center().x, 1160, 1e-3f);
}

TEST_F(Tweening, DelaysAndLoops) {
    Tween t = Tweens::LocalMove(object.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.3f);
    // These three frames use up the 0.3 s delay, so x is still 0. The next two give 0.2 s of a 0.5
    // s move, which is 0.4.
    runtime.Frames(3, kDt);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 0);
    runtime.Frames(2, kDt);
    EXPECT_NEAR(object.transform().LocalPosition().x, 0.4f, 1e-4f);
    GameObject& spinner = GameObject::Create("Spinner");
    // The general form reads its start through the first function and writes each value through
    // the second. It knows no object by itself, so SetTarget ties it to the spinner.
    Tweens::To([&] { return spinner.transform().LocalPosition().y; },
               [&](float v) {
                   spinner.transform().SetLocalPosition({0, v, 0});
               },
               1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(spinner);
    // At 1.5 s the yoyo has gone from 0 to 1 and half the way back.
    runtime.Frames(15, kDt);  // one and a half loops: on the way back
    EXPECT_NEAR(spinner.transform().LocalPosition().y, 0.5f, 1e-4f);
    // The delayed move ended 0.8 s after its start, so the endless loop is what remains.
    EXPECT_EQ(Tweens::Runner().ActiveCount(), 1u);
}

}  // namespace
}  // namespace Engine::Tweening
