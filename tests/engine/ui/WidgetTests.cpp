// Buttons, check boxes, drop-downs, scroll views and images, driven by pointer events.
#include <gtest/gtest.h>

#include "engine/core/ResourceRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIStyle.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Joins gtest's fixture with the UI one. The bases are built before the members, so MakeCanvas can
// already be called when canvas is initialised, and the canvas is the parent for the controls of a
// test.
class Widgets : public ::testing::Test, public Testing::UiFixture {
protected:
    Widgets() : canvas(MakeCanvas("Canvas")) {}
    GameObject& canvas;
};

TEST_F(Widgets, AButtonClicksOnlyWhileInteractable) {
    Button& b = Controls::CreateButton(canvas, "MULAI");
    int clicks = 0;
    b.onClick.Subscribe([&] { ++clicks; });
    Click(CentreOf(b.gameObject()));
    EXPECT_EQ(clicks, 1);
    b.SetInteractable(false);
    Click(CentreOf(b.gameObject()));
    b.SetInteractable(true);
    // The button's own flag is on again at this point, so the third click is refused by the group
    // on the parent canvas alone. That is also why the state reads Disabled at the end although
    // SetInteractable(true) came last.
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Click(CentreOf(b.gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.CurrentState(), Selectable::State::Disabled);
}

TEST_F(Widgets, AButtonShowsItsStates) {
    Button& sprites = Controls::CreateButton(canvas, "A");
    Image& image = *sprites.GetComponent<Image>();
    const Vector2 at = CentreOf(sprites.gameObject());
    Move(at);
    EXPECT_EQ(image.overrideSprite, Controls::StyleSprite(UIStyle::kButtonHighlighted));
    Down(at);
    EXPECT_EQ(image.overrideSprite, Controls::StyleSprite(UIStyle::kButtonPressed));
    // The pointer leaves before it is released, so the button is neither hovered nor held when it
    // is switched off, and the sprite checked next comes from the disabled state alone.
    Move({10, 10});
    Up({10, 10});
    sprites.SetInteractable(false);
    EXPECT_EQ(image.overrideSprite, Controls::StyleSprite(UIStyle::kButtonDisabled));

    Button& tint = Controls::CreateButton(canvas, "B");
    // Moves B away from A, which the same call made under the same canvas, so that the pointer
    // meets only B. The centre is read after the move, since it would otherwise be the old place.
    RectTransform::Of(tint.gameObject()).SetAnchoredPosition({0, 300});
    tint.transition = Selectable::Transition::ColorTint;
    const Vector2 at2 = CentreOf(tint.gameObject());
    Move(at2);
    Down(at2);
    // No frame is stepped between the press and this check, so the pressed colour has to be on the
    // graphic as soon as the event is handled.
    EXPECT_EQ(tint.targetGraphic->tint, tint.colors.pressedColor);
}

TEST_F(Widgets, TheInputModulesPointersReachTheUi) {
    Button& b = Controls::CreateButton(canvas, "OK");
    int clicks = 0;
    b.onClick.Subscribe([&] { ++clicks; });
    InputSystem& input = runtime()->Module<InputSystem>();
    const Vector2 at = CentreOf(b.gameObject());
    // Queued events reach the UI when a frame is stepped. The mouse press and release fall into
    // two frames, while the touch below begins and ends within one frame and must still count as a
    // full click.
    input.QueuePointerDown(kMousePointerId, at);
    runtime().Step();
    input.QueuePointerUp(kMousePointerId, at);
    runtime().Step();
    EXPECT_EQ(clicks, 1);
    input.QueueTouch(0, Engine::PointerPhase::Began, at);
    input.QueueTouch(0, Engine::PointerPhase::Ended, at);
    runtime().Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TogglesInAGroupKeepOneOn) {
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Toggle& t = Controls::CreateToggle(canvas, "Opsi " + std::to_string(i));
        RectTransform::Of(t.gameObject()).SetAnchoredPosition({0, 100.0f * i});
        t.SetGroup(&group);
        // The listener is added after the toggle joins its group, so a change caused by joining
        // would not be logged. The index is captured by value because i moves on, while the log is
        // shared by the three listeners.
        t.onValueChanged.Subscribe([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    // Switching on toggle 2 makes the group switch off toggle 0. The log shows the order listeners
    // can count on: the old one reports off ("0-") before the new one reports on ("2+").
    Click(CentreOf(toggles[2]->gameObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    // The one left on cannot be switched off while the group needs one.
    Click(CentreOf(toggles[2]->gameObject()));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    // Only this flag changes between the two clicks on the same toggle, so it alone decides
    // whether the last one may go off.
    group.allowSwitchOff = true;
    Click(CentreOf(toggles[2]->gameObject()));
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(Widgets, ADropdownListPicksAnOption) {
    Dropdown& d = Controls::CreateDropdown(canvas, {"Pilih", "Laki-laki", "Perempuan"});
    std::vector<int> picked;
    d.onValueChanged.Subscribe([&](int v) { picked.push_back(v); });
    EXPECT_EQ(d.captionText->GetText(), "Pilih");
    Click(CentreOf(d.gameObject()));
    ASSERT_TRUE(d.IsExpanded());
    GameObject* list = d.ListObject();
    ASSERT_NE(list, nullptr);
    // Item names count from 0 like the values: "Item 2" is the third option, "Perempuan", and
    // picking it reports the value 2 once.
    Transform* item = list->transform().Find("Item 2");
    ASSERT_NE(item, nullptr);
    Click(CentreOf(item->gameObject()));
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(d.captionText->GetText(), "Perempuan");
    runtime().Step();  // the list goes at the end of the frame

    // A press beside the list closes it without a choice.
    Click(CentreOf(d.gameObject()));
    ASSERT_TRUE(d.IsExpanded());
    Click({50, 1000});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
    d.SetValue(7);
    EXPECT_EQ(d.Value(), 2);  // clamped to the options, unchanged: no report
    EXPECT_EQ(picked.size(), 1u);
}

// Fills a scroll view with ten rows that overflow it. The layout is run in the constructor because
// the tests read the content's height and position straight away, before any frame has been
// stepped.
class ScrollView : public Widgets {
protected:
    ScrollView() : scroll(Controls::CreateScrollView(canvas)) {
        for (int i = 0; i < 10; ++i) {
            GameObject& row = Controls::CreateUIObject("Row" + std::to_string(i), &scroll.content->gameObject());
            RectTransform::Of(row).SetSizeDelta({0, 92});
            row.AddComponent<Image>();
        }
        ui().UpdateLayout();
    }
    // The scroll offset of the content: 0 at the top, growing as the view moves down, up to 1008 -
    // 464 = 544 at the bottom. A negative value means the content is pulled past its top.
    float ContentY() const { return scroll.content->AnchoredPosition().y; }

    ScrollRect& scroll;
    static constexpr Vector2 kInside{960, 540};
};

TEST_F(ScrollView, ADragMovesTheContentAndInertiaCarriesOn) {
    // Ten rows of 92 + 9 gaps of 8 + padding 16: 1008 tall in a 464 tall viewport.
    EXPECT_NEAR(scroll.content->GetRect().height, 1008, 0.01f);
    // The normalized position runs against the offset: 1 is the top and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    const float dt = 1.0f / 60;
    Down(kInside);
    // The pointer climbs 20 a frame up to 120. The first move starts the drag, so 120 - 20 = 100
    // reaches the content. Stepping a frame after each move gives the drag a speed, which the
    // glide after the release needs.
    for (int i = 1; i <= 6; ++i) {
        Move(kInside + Vector2{0, 20.0f * i});
        runtime().Step(dt);
    }
    Up(kInside + Vector2{0, 120});
    // The content follows from where the drag began (past the threshold).
    const float released = ContentY();
    EXPECT_NEAR(released, 100, 0.01f);
    runtime().Frames(10, dt);
    EXPECT_GT(ContentY(), released + 20);  // still gliding
    // Five seconds are enough for the glide to die out completely. It may have reached the end by
    // then, but must not rest more than half a unit beyond 544.
    runtime().Seconds(5, dt);
    EXPECT_FLOAT_EQ(scroll.Velocity().y, 0);
    EXPECT_LE(ContentY(), 1008 - 464 + 0.5f);
}

TEST_F(ScrollView, PulledPastTheEndItSpringsBack) {
    Down(kInside);
    // The first move only gets the drag started; the second pulls 150 further while the content is
    // already at its top. Following fully would give -150, so the elastic result has to lie
    // between that and 0.
    Move(kInside + Vector2{0, -20});
    Move(kInside + Vector2{0, -170});
    // Elastic: the content follows less than the pointer beyond the end.
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -150);
    Up(kInside + Vector2{0, -170});
    runtime().Seconds(1.5f, 1.0f / 60);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollView, TheViewportClipsDrawingAndTouches) {
    ui().BuildDrawList();
    const Rect view = scroll.viewport->ScreenRect();
    int clipped = 0;
    for (const DrawQuad& q : ui().LastDrawList().quads) {
        // Quads drawn outside the viewport's clip are passed over. The count checked after the
        // loop keeps the test from passing when nothing was clipped at all.
        if (!q.clipped) continue;
        ++clipped;
        EXPECT_EQ(q.clip, view);
    }
    EXPECT_GT(clipped, 0);
    // Row 9 lies below the viewport: a press there misses it.
    GameObject& last = scroll.content->gameObject().transform().GetChild(9).gameObject();
    const Vector2 below = CentreOf(last);
    // Confirms the setup, as a miss would prove nothing if the row were in view. Rows and gaps
    // take 100 each, so row 9 starts about 900 below the content's top, while the viewport shows
    // 464.
    ASSERT_LT(below.y, view.y);
    const auto hits = ui().RaycastAll(below);
    for (const auto& h : hits) EXPECT_NE(h.gameObject.Get(), &last);
}

TEST_F(ScrollView, TheWheelAndTheNormalizedPositionScroll) {
    // A negative wheel step scrolls down, so the sign flips: -2 raises the offset by twice the
    // sensitivity.
    events().InjectScroll(kInside, {0, -2});
    EXPECT_NEAR(ContentY(), 2 * scroll.scrollSensitivity, 0.01f);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 1008 - 464, 0.01f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(Widgets, ImagesFillAndSizeFromTheirSprite) {
    auto sprite = Controls::Icon("Star");
    Image& image = Controls::CreateImage(canvas, "Star", sprite);
    EXPECT_EQ(RectTransform::Of(image.gameObject()).GetRect().Size(), (Vector2{96, 96}));
    image.type = Image::Type::Filled;
    // A quarter of the 96 wide image is 24. Filled from the right, the quad ends at 960 + 48 =
    // 1008 and starts at 984, and its texture range starts at 1 - 0.25 = 0.75.
    image.fillAmount = 0.25f;
    image.fillOrigin = 1;  // from the right
    ui().BuildDrawList();
    ASSERT_EQ(ui().LastDrawList().quads.size(), 1u);
    const DrawQuad& q = ui().LastDrawList().quads[0];
    EXPECT_NEAR(q.positions[0].x, 960 + 48 - 24, 0.01f);
    EXPECT_NEAR(q.uvs[0].x, 0.75f, 1e-5f);

    image.type = Image::Type::Simple;
    // The sprite is square, so in a box of 200 by 100 the height is the limit and the drawn quad
    // is 100 wide. Corners 0 and 2 lie opposite each other, which makes their x difference the
    // width.
    image.preserveAspect = true;
    RectTransform::Of(image.gameObject()).SetSizeDelta({200, 100});
    ui().BuildDrawList();
    const DrawQuad& kept = ui().LastDrawList().quads[0];
    EXPECT_NEAR(kept.positions[2].x - kept.positions[0].x, 100, 0.01f);

    Image& panel = Controls::CreatePanel(canvas);
    // The image is switched off so that the list holds the panel's quads alone.
    image.SetEnabled(false);
    ui().BuildDrawList();
    EXPECT_EQ(ui().LastDrawList().quads.size(), 9u);  // nine slices
    EXPECT_GT(panel.MinWidth(), 0);
}

TEST_F(Widgets, EveryGeneratedSpriteHasAShape) {
    std::vector<std::string> names = {UIStyle::kPanelSprite,       UIStyle::kPanelLightSprite,
                                      UIStyle::kRoundedSprite,     UIStyle::kButtonNormal,
                                      UIStyle::kButtonHighlighted, UIStyle::kButtonPressed,
                                      UIStyle::kButtonDisabled,    UIStyle::kToggleBox,
                                      UIStyle::kCheckmark,         UIStyle::kSliderTrack,
                                      UIStyle::kSliderFill,        UIStyle::kSliderHandle,
                                      UIStyle::kInputField,        UIStyle::kCircle};
    auto& resources = runtime()->Resources();
    // ASSERT_TRUE returns only from this lambda, so a missing sprite is reported by name and the
    // remaining names are still checked.
    auto check = [](const std::shared_ptr<Sprite>& s, const std::string& name) {
        ASSERT_TRUE(s) << name;
        int opaque = 0, clear = 0;
        // Looks at the fourth byte of each pixel, its alpha. Half-transparent edge pixels count
        // neither as opaque nor as clear.
        for (std::size_t i = 3; i < s->texture->pixels.size(); i += 4) {
            opaque += s->texture->pixels[i] == 255;
            clear += s->texture->pixels[i] == 0;
        }
        EXPECT_GT(opaque, 0) << name;
        EXPECT_GT(clear, 0) << name;  // rounded corners or a shape on clear ground
    };
    for (const std::string& n : names) check(resources.Load<Sprite>(UIStyle::kSpriteFolder, n), n);
    for (const std::string& n : DefaultSprites::IconNames()) check(resources.Load<Sprite>(UIStyle::kIconFolder, n), n);
    // Without a lower bound, an empty list of icons would let the loop above pass without checking
    // anything.
    EXPECT_GE(DefaultSprites::IconNames().size(), 15u);
}

}  // namespace
}  // namespace Engine::UI
