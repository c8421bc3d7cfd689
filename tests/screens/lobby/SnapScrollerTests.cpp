// The paged snap scroller: page distances, its navigation buttons, and swipes through stage
// select's city pages.
#include <string>

#include "content/ui/UiParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "screens/lobby/HorizontalScrollSnapNew.h"
#include "screens/lobby/StageSelectController.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace LobbyTests {
namespace {

using Zorvik::Menu::HorizontalScrollSnapNew;

// A scroller of the given width with pages under its view, and two framework page buttons.
struct Scroller {
    HorizontalScrollSnapNew* snap = nullptr;
    Engine::GameObject* content = nullptr;
    Quillfen::Input::Button* prev = nullptr;
    Quillfen::Input::Button* next = nullptr;

    // Builds the view inactive and activates it as the last step, so pageStep and both button
    // objects are already assigned when the scroller first becomes active.
    Scroller(float width, int pages, float pageStep) {
        Engine::GameObject& canvas = Zorvik::Content::UiParts::Canvas("Canvas", 0);
        Engine::GameObject& view =
            Zorvik::Content::UiParts::Box(canvas, "View", {0.5f, 0.5f}, {}, {width, 400.0f}, {0, 0, 0, 0});
        view.AddComponent<Engine::UI::Image>().color = {0, 0, 0, 0};
        view.SetActive(false);
        auto& scroll = view.AddComponent<Engine::UI::ScrollRect>();
        content = &Engine::GameObject::Create("Content", &view.transform());
        // The container starts at exactly the view's size; the page test relies on this when it
        // reads the container's right offset as the width added for further pages.
        Engine::UI::RectTransform::Of(*content).Stretch();
        scroll.content = &Engine::UI::RectTransform::Of(*content);
        scroll.viewport = &Engine::UI::RectTransform::Of(view);
        // The pages are bare children with no position of their own, so what PageX later reads is
        // where the scroller put them.
        for (int i = 0; i < pages; ++i) Engine::GameObject::Create("Page" + std::to_string(i), &content->transform());
        prev =
            Zorvik::Content::UiParts::TouchButton(canvas, "Prev", "<", {0.0f, 0.1f}, {100.0f, 0.0f}, {100.0f, 100.0f})
                .touch;
        next =
            Zorvik::Content::UiParts::TouchButton(canvas, "Next", ">", {1.0f, 0.1f}, {-100.0f, 0.0f}, {100.0f, 100.0f})
                .touch;
        snap = &view.AddComponent<HorizontalScrollSnapNew>();
        snap->pageStep = pageStep;
        snap->prevButton = &prev->gameObject();
        snap->nextButton = &next->gameObject();
        view.SetActive(true);
    }
    // The index follows creation order and must be from 0 to the page count minus one; a negative
    // one would turn into a huge unsigned value in the cast.
    float PageX(int i) const {
        return Engine::UI::RectTransform::Of(content->transform().GetChild(static_cast<std::size_t>(i)).gameObject())
            .AnchoredPosition()
            .x;
    }
};

class SnapScroller : public LobbyTest {};

// Page i is expected at i * pageStep * width: with step 1 and width 1000, page 2 lies at 2 * 1000
// = 2000. Step 0 stands for three widths, so page 1 lies at 3 * 1000 = 3000.
TEST_F(SnapScroller, PagesLieOnePageStepApartAndStepZeroMeansThreeWidths) {
    Scroller one(1000.0f, 3, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(one.PageX(0), 0.0f);
    EXPECT_FLOAT_EQ(one.PageX(1), 1000.0f);
    EXPECT_FLOAT_EQ(one.PageX(2), 2000.0f);
    // The stretched container grows by the pages beyond the first: (3 - 1) * 1000 = 2000.
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(*one.content).OffsetMax().x, 2000.0f);
    Scroller three(1000.0f, 3, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(three.PageX(1), 3000.0f);
    EXPECT_FLOAT_EQ(three.snap->PageDistance(), 3000.0f);
}

TEST_F(SnapScroller, TheButtonsIgnoreTouchesAtTheEndsAndStepOnePage) {
    Scroller s(1000.0f, 3, 1.0f);
    Frames(2);
    EXPECT_FALSE(s.prev->Active());
    EXPECT_TRUE(s.next->Active());
    Tap(s.next->gameObject());
    // Gives the page turn time to finish, so the next tap meets a scroller at rest and the button
    // states belong to the new page.
    Frames(30);
    EXPECT_EQ(s.snap->CurrentPage(), 1);
    EXPECT_TRUE(s.prev->Active());
    Tap(s.next->gameObject());
    Frames(30);
    EXPECT_EQ(s.snap->CurrentPage(), 2);
    EXPECT_FALSE(s.next->Active());
    Tap(s.next->gameObject());  // ignored on the last page
    Frames(30);
    EXPECT_EQ(s.snap->CurrentPage(), 2);
    // A single page: both off, and the container stays at its start.
    Scroller single(1000.0f, 1, 1.0f);
    // The only page is first and last at once, so both end conditions apply together.
    Frames(2);
    EXPECT_FALSE(single.prev->Active());
    EXPECT_FALSE(single.next->Active());
    EXPECT_EQ(single.snap->CurrentPage(), 0);
}

TEST_F(SnapScroller, ASwipeTurnsTheCityPageAndNamesTheCity) {
    SignIn("swipe");
    OpenLobby();
    Tap("QuickRace");
    auto* screen = FindComponent<Zorvik::Menu::StageSelectController>();
    // The lambda assigns the outer pointer on each try, so after the wait it holds the screen that
    // met the conditions, not the result of the first search.
    ASSERT_TRUE(Until([&] {
        screen = FindComponent<Zorvik::Menu::StageSelectController>();
        return screen && screen->TakesInput() && !screen->StageSelectItems().empty() &&
               !screen->loadingController->IsShown();
    }));
    EXPECT_EQ(screen->cityText->GetText(), "JAKARTA");
    auto* snap = screen->scrollRect->gameObject().GetComponent<HorizontalScrollSnapNew>();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->PageCount(), 7);
    // A short quick drag to the left (under a third of a page: one page on), from between the second and third card,
    // along the view's lower edge.
    const Engine::UI::Rect view = Engine::UI::RectTransform::Of(screen->scrollRect->gameObject()).ScreenRect();
    const float y = view.y + view.height - 20.0f;
    // The container's position before the drag is kept, because the movement is judged as a
    // difference and not against an absolute place.
    const float start = Engine::UI::RectTransform::Of(*screen->levels).AnchoredPosition().x;
    auto& events = Engine::UI::EventSystem::Current();
    const int mouse = Engine::UI::EventSystem::kMouseId;
    events.InjectPointer(mouse, Engine::UI::PointerPhase::Down, {1220.0f, y});
    Frame();
    // Five moves, from 1170 down to 970, carry the finger 250 pixels left of the press, with one
    // short frame each so that it counts as a quick swipe.
    for (float x = 1170.0f; x >= 970.0f; x -= 50.0f) {
        events.InjectPointer(mouse, Engine::UI::PointerPhase::Move, {x, y});
        Frame(1.0f / 60.0f);
    }
    // Measured before the release, since afterwards the snap itself moves the container and would
    // hide whether it followed the finger.
    const float dragged = Engine::UI::RectTransform::Of(*screen->levels).AnchoredPosition().x - start;
    events.InjectPointer(mouse, Engine::UI::PointerPhase::Up, {970.0f, y});
    Frames(60);
    EXPECT_LT(dragged, -100.0f);  // the pages followed the finger
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_TRUE(snap->IsSettled() || !snap->IsMoving());
    EXPECT_EQ(screen->cityText->GetText(), "BANDUNG");
    // The previous-page button takes it back.
    Tap("PrevPage");
    Frames(60);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(screen->cityText->GetText(), "JAKARTA");
}

}  // namespace
}  // namespace LobbyTests
