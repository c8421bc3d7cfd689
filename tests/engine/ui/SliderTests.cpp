// Slider: range, clamping, whole numbers, the change event from code and from the pointer.
#include <gtest/gtest.h>

#include "engine/ui/Controls.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

struct SetCase {
    const char* name;
    float min, max;
    bool whole;
    float start;  // set without notice first
    float input;
    float expected;
    std::vector<float> events;  // values reported
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes, so it has to stay in SetCase's namespace.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

// Setting 70 on a slider already at its maximum of 1.2 clamps to 1.2 and is still reported, while
// 0.5 on 0.5 is not. The check for an unchanged value therefore has to look at the input before it
// is clamped.
const SetCase kSetCases[] = {
    {"InsideTheRange", 0, 1, false, 0, 0.4f, 0.4f, {0.4f}},
    {"AboveTheRangeIsClampedAndReported", 0.2f, 1.2f, false, 0.2f, 70, 1.2f, {1.2f}},
    {"AClampedValueIsReportedEvenWhenItWasAlreadyThere", 0.2f, 1.2f, false, 1.2f, 70, 1.2f, {1.2f}},
    {"BelowTheRange", 0.2f, 1.2f, false, 1, -3, 0.2f, {0.2f}},
    {"SameValueAgainIsNotReported", 0, 1, false, 0.5f, 0.5f, 0.5f, {}},
    {"WholeNumbersRoundHalfToEven", 0, 10, true, 0, 2.5f, 2, {2}},
    {"WholeNumbersRoundUp", 0, 10, true, 0, 6.7f, 7, {7}},
    {"WholeNumbersClampToo", 0, 10, true, 0, 12.2f, 10, {10}},
};

class SetValue : public ::testing::TestWithParam<SetCase>, public Testing::UiFixture {};

TEST_P(SetValue, ClampsAndReports) {
    const SetCase& c = GetParam();
    GameObject& canvas = MakeCanvas("Canvas");
    Slider& s = Controls::CreateSlider(canvas);
    s.SetMinValue(c.min);
    s.SetMaxValue(c.max);
    s.SetWholeNumbers(c.whole);
    s.SetValueWithoutNotify(c.start);
    std::vector<float> got;
    // Subscribing after the set-up calls keeps their notices out, so got holds just what the
    // SetValue below reports.
    s.onValueChanged.Subscribe([&](float v) { got.push_back(v); });
    s.SetValue(c.input);
    EXPECT_FLOAT_EQ(s.Value(), c.expected);
    EXPECT_EQ(got, c.events);
}

// These become part of the test names, so a case name has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SetValue, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SliderPointer : public ::testing::Test, public Testing::UiFixture {
protected:
    SliderPointer() : canvas(MakeCanvas("Canvas")), slider(Controls::CreateSlider(canvas)) {
        slider.onValueChanged.Subscribe([this](float v) { reported.push_back(v); });
    }
    // The handle travels over 432 px centred on the screen (the slider is 480 wide, 24 inset).
    static Vector2 At(float fraction) { return {960 - 216 + 432 * fraction, 540}; }

    // Declared before slider: members are initialised in this order, and the slider is created on
    // the canvas.
    GameObject& canvas;
    Slider& slider;
    std::vector<float> reported;
};

TEST_F(SliderPointer, APressJumpsAndADragFollows) {
    Down(At(0.25f));
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    Move(At(0.5f));
    Move(At(1.5f));  // past the end
    Up(At(1.5f));
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    // One report each for the press, the move to 0.5 and the move past the end, which clamps to 1;
    // the release at the same point adds none.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[1], 0.5f, 1e-4f);
}

TEST_F(SliderPointer, TheHandleAndFillFollowTheValue) {
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    slider.SetValue(3);
    // No frame runs here, so the layout is updated by hand before the rectangles are read.
    ui().UpdateLayout();
    EXPECT_NEAR(RectTransform::Of(slider.handleRect->gameObject()).ScreenRect().Center().x, At(0.3f).x, 0.01f);
    const Rect fill = slider.fillRect->ScreenRect();
    EXPECT_NEAR(fill.XMax() - fill.x, 0.3f * (480 - 8), 0.01f);
    // Dragging by whole numbers lands on steps.
    Down(At(0.3f));
    // 0.77 of the range 0 to 10 is 7.7, which rounds to 8.
    Move(At(0.77f));
    EXPECT_FLOAT_EQ(slider.Value(), 8);
}

TEST_F(SliderPointer, ANonInteractableSliderIgnoresThePointer) {
    slider.SetInteractable(false);
    Down(At(0.8f));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace Engine::UI
