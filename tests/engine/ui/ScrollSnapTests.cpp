/*
 * Drives a ScrollSnapBase pager with injected pointer events and fixed time steps, and checks
 * where its pages come to rest, what it reports and how buttons and bullets follow. The fixture
 * wires the pager and runs one frame, so a test starts on page 0 with the layout done. Tests then
 * click, drag or call the pager, run frames until the motion ends and compare positions and the
 * recorded page numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnapBase.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector2 kCentre{960.0f, 540.0f};  // the scroller's centre on the screen (px)

// A 1000 x 500 scroller in the middle of the screen with pages, buttons below it and bullets.
class ScrollSnap : public ::testing::Test, protected Testing::UiFixture {
protected:
    explicit ScrollSnap(int pages = 3, float pageStep = 1.0f) { Build(pages, pageStep); }

    void Build(int pages, float pageStep) {
        GameObject& canvas = MakeCanvas("canvas");
        GameObject& scroller = MakeBox(canvas, "scroller", {0, 0}, {1000, 500});
        GameObject& content = GameObject::Create("content", &scroller.transform());
        RectTransform::Of(content).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(content).Stretch();
        // The 10 x 10 size is a throwaway: the layout test finds the pages at 1000 x 500, so the
        // pager has to resize them to the scroller.
        for (int i = 0; i < pages; ++i) MakeBox(content, "page" + std::to_string(i), {0, 0}, {10, 10});
        auto& view = scroller.AddComponent<ScrollRect>();
        view.content = RectTransform::Of(content);
        prev = &MakeBox(canvas, "prev", {-300, -400}, {100, 100}).AddComponent<Button>();
        next = &MakeBox(canvas, "next", {300, -400}, {100, 100}).AddComponent<Button>();
        GameObject& dots = MakeBox(canvas, "dots", {0, 400}, {300, 50}, false);
        for (int i = 0; i < pages; ++i)
            bullets.push_back(
                &MakeBox(dots, "dot" + std::to_string(i), {-100.0f + 100.0f * i, 0}, {40, 40}).AddComponent<Toggle>());
        snap = &scroller.AddComponent<ScrollSnapBase>();
        snap->pageStep = pageStep;
        snap->prevButton = prev->gameObject();
        snap->nextButton = next->gameObject();
        snap->pagination = dots;
        // Subscribed before the first frame, so a report made during start-up would be recorded
        // too; the button test expects exactly {1} after one click.
        snap->OnSelectionPageChangedEvent.Subscribe([this](int p) { changed.push_back(p); });
        snap->OnSelectionChangeEndEvent.Subscribe([this](int p) { ended.push_back(p); });
        runtime().Step(kFrame);
    }

    // A drag by dx px over frames, released where it ended.
    void Drag(float dx, int frames) {
        // Time passes between the moves, which gives the drag a speed: -200 px over 5 frames is
        // 2400 px/s, while -300 px over 120 frames is 150 px/s.
        Down(kCentre);
        for (int i = 1; i <= frames; ++i) {
            Move(kCentre + Vector2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
            runtime().Step(kFrame);
        }
        Up(kCentre + Vector2{dx, 0});
    }
    // Container x from where it shows the first page.
    float Offset() const { return snap->Container()->AnchoredPosition().x - snap->GetPositionForPage(0).x; }
    RectTransform& Page(int i) { return RectTransform::Of(snap->Container()->transform().GetChild(i).gameObject()); }
    std::vector<bool> Bullets() const {
        std::vector<bool> on;
        for (Toggle* t : bullets) on.push_back(t->IsOn());
        return on;
    }

    ScrollSnapBase* snap = nullptr;
    Button* prev = nullptr;
    Button* next = nullptr;
    std::vector<Toggle*> bullets;
    std::vector<int> changed, ended;
};

TEST_F(ScrollSnap, PagesAreLaidOutAPageStepApart) {
    struct Case {
        float step;
        float distance;
    };
    // A step counts view widths of 1000 px: 0.5 gives 500, so the pages overlap by half. Zero is a
    // special case that puts them 3000 px apart rather than on top of each other.
    for (const Case& c : {Case{1.0f, 1000.0f}, Case{0.0f, 3000.0f}, Case{0.5f, 500.0f}}) {
        SCOPED_TRACE(c.step);
        snap->pageStep = c.step;
        snap->UpdateLayout();
        EXPECT_FLOAT_EQ(snap->PageDistance(), c.distance);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Page(i).AnchoredPosition().x, i * c.distance);
            EXPECT_EQ(Page(i).SizeDelta(), (Vector2{1000, 500}));
            EXPECT_EQ(Page(i).Pivot(), (Vector2{0, 0.5f}));
        }
        // The container reaches past the view's right edge by the distance to the last of the
        // three pages, (3 - 1) * distance: 2000 px at step 1.
        EXPECT_FLOAT_EQ(snap->Container()->OffsetMax().x, 2 * c.distance);
    }
}

TEST_F(ScrollSnap, ButtonsStepPagesAndFollowTheEnds) {
    EXPECT_FALSE(prev->Interactable());
    EXPECT_TRUE(next->Interactable());
    EXPECT_EQ(Bullets(), (std::vector<bool>{true, false, false}));
    Click(CentreOf(prev->gameObject()));  // ignored on the first page
    Click(CentreOf(next->gameObject()));
    EXPECT_EQ(snap->CurrentPage(), 1);
    // The page and this event change at the click itself, with no frame run yet. A lone 1 also
    // proves that the click on prev reported nothing.
    EXPECT_EQ(changed, std::vector<int>{1});
    runtime().Seconds(1.5f, kFrame);
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Offset(), -1000.0f);
    EXPECT_TRUE(prev->Interactable());

    Click(CentreOf(next->gameObject()));
    runtime().Seconds(1.5f, kFrame);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(Offset(), -2000.0f);
    EXPECT_FALSE(next->Interactable());
    EXPECT_EQ(Bullets(), (std::vector<bool>{false, false, true}));
    Click(CentreOf(next->gameObject()));  // ignored on the last page
    EXPECT_EQ(snap->CurrentPage(), 2);

    Click(CentreOf(bullets[0]->gameObject()));  // a bullet goes to its page
    runtime().Seconds(1.5f, kFrame);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_EQ(ended.back(), 0);
}

TEST_F(ScrollSnap, DragEndsSnapByTheirSwipeRules) {
    struct Case {
        const char* name;
        bool hard, fast, deltaThreshold;
        float dx;
        int frames;
        int page;  // where it comes to rest
    };
    // Pages are 1000 px apart, so half is 500 and a third about 333. A drag of -700 moves them
    // 690, nearer to page 1. At -200 they move 190, nearer to page 0, yet a fast swipe still steps
    // on. At -450 they move 440: past a third, so the closest page decides, which is page 0.
    const std::vector<Case> cases = {
        {"slow drag short of half a page", false, false, false, -300, 120, 0},
        {"slow drag past half a page", false, false, false, -700, 240, 1},
        {"fast swipe steps one page", false, true, false, -200, 5, 1},
        // The pages follow the pointer only past the 10 px drag threshold: they move 10 px less.
        {"fast swipe past a third snaps to the closest", false, true, false, -450, 5, 0},
        {"hard swipe past the threshold steps one page", true, false, false, -150, 5, 1},
        {"hard swipe short of the threshold snaps back", true, false, false, -50, 5, 0},
        {"a still release snaps to the closest", false, false, true, -700, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one pager, so each starts from a settled page 0; the assert ends the
        // test if that fails, as later results would mean nothing.
        snap->GoToScreen(0);
        runtime().Seconds(1.5f, kFrame);
        ASSERT_EQ(snap->CurrentPage(), 0);
        snap->useHardSwipe = c.hard;
        snap->useFastSwipe = c.fast;
        snap->useSwipeDeltaThreshold = c.deltaThreshold;
        // Drops the reports of the return to page 0, so that the last entry below comes from this
        // drag.
        ended.clear();
        Drag(c.dx, c.frames);
        runtime().Seconds(3.0f, kFrame);
        EXPECT_EQ(snap->CurrentPage(), c.page);
        EXPECT_NEAR(Offset(), -1000.0f * c.page, 0.5f);
        EXPECT_TRUE(snap->IsRectSettledOnaPage(snap->Container()->AnchoredPosition()));
        // A snap back to the same page has to report its end as well. The assert also guards
        // back(), which is undefined on an empty vector.
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back(), c.page);
    }
    // From the middle page a fast swipe to the right steps back.
    snap->useHardSwipe = false;
    snap->useFastSwipe = true;
    snap->useSwipeDeltaThreshold = false;
    snap->GoToScreen(1);
    runtime().Seconds(1.5f, kFrame);
    Drag(200, 5);
    runtime().Seconds(3.0f, kFrame);
    EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(ScrollSnap, PagesAddedAndRemoved) {
    snap->GoToScreen(2);
    runtime().Seconds(1.5f, kFrame);
    EXPECT_FALSE(snap->RemoveChild(3));  // an index equal to the count changes nothing
    EXPECT_FALSE(snap->RemoveChild(-1));
    EXPECT_EQ(snap->PageCount(), 3);
    Ref<GameObject> removed = snap->RemoveChild(2);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Name(), "page2");
    EXPECT_EQ(snap->PageCount(), 2);
    EXPECT_EQ(snap->CurrentPage(), 1);                             // clamped to the last page
    EXPECT_FLOAT_EQ(snap->Container()->GetRect().width, 2000.0f);  // the view and one page further
    // No frame has run since the removal: the container is placed at the new last page at once,
    // without a slide.
    EXPECT_FLOAT_EQ(Offset(), -1000.0f);
    EXPECT_FALSE(next->Interactable());
    snap->AddChild(*removed);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_FLOAT_EQ(Page(2).AnchoredPosition().x, 2000.0f);
    EXPECT_TRUE(next->Interactable());
    const auto all = snap->RemoveAllChildren();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "page0");
    EXPECT_EQ(snap->PageCount(), 0);
    // With no pages left the index rests at 0, not -1.
    EXPECT_EQ(snap->CurrentPage(), 0);
}

// TEST_F cannot pass arguments to a fixture, so a derived class fixes the page count.
class OnePageScrollSnap : public ScrollSnap {
protected:
    OnePageScrollSnap() : ScrollSnap(1) {}
};

TEST_F(OnePageScrollSnap, StaysAtTheStartWithoutDividingByZero) {
    EXPECT_EQ(snap->PageCount(), 1);
    // With one page the travel from first to last is 0, so a fraction of it would be 0 / 0;
    // isfinite catches a NaN or an infinity.
    EXPECT_TRUE(std::isfinite(snap->Container()->AnchoredPosition().x));
    EXPECT_FALSE(prev->Interactable());
    EXPECT_FALSE(next->Interactable());
    snap->NextScreen();
    snap->GoToScreen(1);
    Drag(-600, 5);
    runtime().Seconds(3.0f, kFrame);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_NEAR(Offset(), 0.0f, 0.5f);
    EXPECT_TRUE(std::isfinite(snap->Container()->AnchoredPosition().x));
}

}  // namespace
}  // namespace Engine::UI
