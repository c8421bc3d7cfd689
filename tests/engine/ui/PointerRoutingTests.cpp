// Pointer routing: which object receives which pointer event, from real hit-testing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

using Log = std::vector<std::string>;

// Joins the object's name, a dot and the event, and appends the pointer id for a pointer other
// than the mouse: "Button.down" for the mouse, "Button.down#0" for finger 0. The expected lists
// compare these strings whole, so a change of format breaks every table row.
std::string Entry(const Behaviour& b, const char* what, const PointerEventData& d) {
    return b.Name() + "." + what + (d.pointerId == EventSystem::kMouseId ? "" : "#" + std::to_string(d.pointerId));
}

// Implementing all five interfaces makes its object a possible receiver of each of these events.
// The recorders of a scene write to one shared log, which is what makes the order between
// different objects testable.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // Keeps a reference, not a copy, so the log must exist whenever an event can still arrive.
    explicit PointerRecorder(Log& log) : log_(log) {}
    void OnPointerEnter(PointerEventData& d) override { log_.push_back(Entry(*this, "enter", d)); }
    void OnPointerExit(PointerEventData& d) override { log_.push_back(Entry(*this, "exit", d)); }
    void OnPointerDown(PointerEventData& d) override { log_.push_back(Entry(*this, "down", d)); }
    // The suffix shows whether the drag flag was still set when the release was delivered. It
    // starts with "(", where the table test cuts the kind, so such an entry still counts as an
    // "up".
    void OnPointerUp(PointerEventData& d) override {
        log_.push_back(Entry(*this, d.dragging ? "up(dragging)" : "up", d));
    }
    void OnPointerClick(PointerEventData& d) override { log_.push_back(Entry(*this, "click", d)); }

private:
    Log& log_;
};

// Kept apart from PointerRecorder so that a case decides which object handles drags. Where this
// component sits determines whether a move becomes a drag at all.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(Log& log) : log_(log) {}
    void OnBeginDrag(PointerEventData& d) override { log_.push_back(Entry(*this, "beginDrag", d)); }
    void OnDrag(PointerEventData& d) override { log_.push_back(Entry(*this, "drag", d)); }
    void OnEndDrag(PointerEventData& d) override { log_.push_back(Entry(*this, "endDrag", d)); }

private:
    Log& log_;
};

// Screen of 1920 x 1080 at scale 1: Back fills it; Panel (800 x 600) sits in the middle with
// Button (200 x 100) at its centre; every one records its pointer events.
class PointerRouting : public ::testing::Test, public Testing::UiFixture {
public:
    PointerRouting() {
        canvas = &MakeCanvas("Canvas");
        back = &MakeBox(*canvas, "Back", {0, 0}, {1920, 1080});
        // Made after Back under the same canvas, so it lies on top wherever the two overlap.
        panel = &MakeBox(*canvas, "Panel", {0, 0}, {800, 600});
        // A child of Panel, not of the canvas: whatever hides or covers Panel's subtree takes the
        // button with it.
        button = &MakeBox(*panel, "Button", {0, 0}, {200, 100});
        for (GameObject* o : {back, panel, button}) o->AddComponent<PointerRecorder>(log);
    }

    // Keeps the log order and matches by prefix after the dot, so "down" finds both "Button.down"
    // and "Button.down#0". The break stops an entry from being added twice when two kinds match
    // it.
    Log Only(std::initializer_list<std::string> kinds) const {
        Log out;
        for (const std::string& e : log) {
            for (const std::string& k : kinds) {
                const auto dot = e.find('.');
                if (e.compare(dot + 1, k.size(), k) == 0) {
                    out.push_back(e);
                    break;
                }
            }
        }
        return out;
    }

    // Public, like the pointers below it, because the setUp functions of the table are written
    // outside the class and reach in here.
    Log log;
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};

struct Step {
    int pointer;
    PointerPhase phase;
    Vector2 at;
};

// One row of the table. A null setUp means the plain scene. The expected entries must match in
// order and number, but only among the listed kinds, so a case can ignore events it isn't about.
struct RoutingCase {
    const char* name;
    std::function<void(PointerRouting&)> setUp;
    std::vector<Step> steps;
    std::vector<std::string> kinds;  // events the case looks at
    Log expected;
};

// PointerRouting already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PointerRoutingTable : public PointerRouting, public ::testing::WithParamInterface<RoutingCase> {};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

constexpr int M = EventSystem::kMouseId;
// The button covers x 860 to 1060 and y 490 to 590, so the table's moves of up to 80 px to the
// right of this point stay on it.
constexpr Vector2 B = {960, 540};  // the button's centre
// The panel covers x 560 to 1360 and the button starts at 860, so 700 meets the panel alone.
constexpr Vector2 P = {700, 540};  // the panel, beside the button
// Left of the panel's edge at x 560 and outside its y range of 240 to 840.
constexpr Vector2 K = {200, 200};  // outside the panel

// A move of 30 px starts a drag, one of {5, 5}, about 7 px, does not, and without a drag handler
// on the pressed object or an ancestor even 60 px still ends in a click. Enter and exit run from
// the child up to the parent: moving from B to P leaves Button but not Panel. In a drag the
// release comes before endDrag.
const RoutingCase kCases[] = {
    {"DownGoesToTheTopmostHitTarget", nullptr, {{M, PointerPhase::Down, B}}, {"down"}, {"Button.down"}},
    {"DownBesideTheButtonGoesToThePanel", nullptr, {{M, PointerPhase::Down, P}}, {"down"}, {"Panel.down"}},
    {"DownOutsideThePanelGoesBehind", nullptr, {{M, PointerPhase::Down, K}}, {"down"}, {"Back.down"}},
    {"AHigherCanvasWinsThoughMadeEarlierInTheHierarchy",
     [](PointerRouting& t) {
         // Order 10 puts this canvas above the fixture's. Top covers x 810 to 1110 and y 390 to
         // 690, the whole button, so it takes the press at B; at K it is absent and Back answers.
         GameObject& over = t.MakeCanvas("Overlay", 10);
         Testing::UiFixture::MakeBox(over, "Top", {0, 0}, {300, 300}).AddComponent<PointerRecorder>(t.log);
         // Made later but sorted lower: stays under the button.
         GameObject& under = t.MakeCanvas("Under", -5);
         // Fills the screen, so it would take the press at K from Back if creation order counted
         // more than the sort order.
         Testing::UiFixture::MakeBox(under, "Low", {0, 0}, {1920, 1080}).AddComponent<PointerRecorder>(t.log);
     },
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Up, B}, {M, PointerPhase::Down, K}},
     {"down"},
     {"Top.down", "Back.down"}},
    {"ALaterSiblingIsOnTop",
     [](PointerRouting& t) {
         // A later sibling of Panel also covers Panel's children: the button lies deeper in the
         // tree, yet Cover takes the press.
         Testing::UiFixture::MakeBox(*t.canvas, "Cover", {0, 0}, {300, 300}).AddComponent<PointerRecorder>(t.log);
     },
     {{M, PointerPhase::Down, B}},
     {"down"},
     {"Cover.down"}},
    {"ACanvasGroupWithoutTouchTakesItsSubtreeOut",
     [](PointerRouting& t) { t.panel->AddComponent<CanvasGroup>().blocksRaycasts = false; },
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Up, B}, {M, PointerPhase::Down, P}},
     {"down"},
     {"Back.down", "Back.down"}},
    {"AnImageThatIsNoHitTargetLetsThePanelTakeIt",
     [](PointerRouting& t) { t.button->GetComponent<Image>()->raycastTarget = false; },
     {{M, PointerPhase::Down, B}},
     {"down"},
     {"Panel.down"}},
    {"UpGoesToThePressedTargetWhenReleasedElsewhere",
     nullptr,
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Move, K}, {M, PointerPhase::Up, K}},
     {"down", "up", "click"},
     {"Button.down", "Button.up"}},
    {"ClickWhenReleasedOnThePressedTarget",
     nullptr,
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Up, B}},
     {"down", "up", "click"},
     {"Button.down", "Button.up", "Button.click"}},
    {"NoClickAfterADrag",
     [](PointerRouting& t) { t.panel->AddComponent<DragRecorder>(t.log); },
     {{M, PointerPhase::Down, B},
      {M, PointerPhase::Move, B + Vector2{30, 0}},
      {M, PointerPhase::Move, B},
      {M, PointerPhase::Up, B}},
     {"down", "up", "click", "beginDrag", "drag", "endDrag"},
     {"Button.down", "Panel.beginDrag", "Panel.drag", "Panel.drag", "Button.up(dragging)", "Panel.endDrag"}},
    {"AMoveBelowTheThresholdStillClicks",
     [](PointerRouting& t) { t.panel->AddComponent<DragRecorder>(t.log); },
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Move, B + Vector2{5, 5}}, {M, PointerPhase::Up, B + Vector2{5, 5}}},
     {"down", "up", "click", "beginDrag", "drag", "endDrag"},
     {"Button.down", "Button.up", "Button.click"}},
    {"WithoutADragHandlerAMoveIsNoDrag",
     nullptr,
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Move, B + Vector2{60, 0}}, {M, PointerPhase::Up, B}},
     {"down", "up", "click"},
     {"Button.down", "Button.up", "Button.click"}},
    {"DragsOnlyWhereAHandlerSitsOnTheTargetOrAbove",
     [](PointerRouting& t) { t.back->AddComponent<DragRecorder>(t.log); },
     {{M, PointerPhase::Down, B},
      {M, PointerPhase::Move, B + Vector2{80, 0}},
      {M, PointerPhase::Up, B},
      {M, PointerPhase::Down, K},
      {M, PointerPhase::Move, K + Vector2{80, 0}},
      {M, PointerPhase::Up, K}},
     {"beginDrag", "endDrag"},
     {"Back.beginDrag", "Back.endDrag"}},
    {"ExitWhenLeaving",
     nullptr,
     {{M, PointerPhase::Move, B}, {M, PointerPhase::Move, P}, {M, PointerPhase::Move, K}},
     {"enter", "exit"},
     {"Button.enter", "Panel.enter", "Button.exit", "Panel.exit", "Back.enter"}},
    {"ExitReachesAPressedButtonLeftDuringThePress",
     nullptr,
     {{M, PointerPhase::Down, B}, {M, PointerPhase::Move, P}, {M, PointerPhase::Up, P}},
     {"exit", "up", "click"},
     {"Button.exit", "Button.up"}},
    {"AFingerLiftedLeavesEverything",
     nullptr,
     {{0, PointerPhase::Down, B}, {0, PointerPhase::Up, B}},
     {"enter", "exit", "click"},
     {"Button.enter#0", "Panel.enter#0", "Button.click#0", "Button.exit#0", "Panel.exit#0"}},
    {"TwoPointersAtOnce",
     nullptr,
     {{0, PointerPhase::Down, B},
      {1, PointerPhase::Down, K},
      {1, PointerPhase::Up, K},
      {0, PointerPhase::Move, P},
      {0, PointerPhase::Up, P}},
     {"down", "up", "click"},
     {"Button.down#0", "Back.down#1", "Back.up#1", "Back.click#1", "Button.up#0"}},
    {"ACancelledPressNeverClicks",
     nullptr,
     {{0, PointerPhase::Down, B}, {0, PointerPhase::Cancel, B}},
     {"down", "up", "click"},
     {"Button.down#0", "Button.up#0"}},
};

TEST_P(PointerRoutingTable, Routes) {
    const RoutingCase& c = GetParam();
    // Calling an empty std::function throws, hence the test. The set-up must run before the first
    // step, because it changes what the steps hit.
    if (c.setUp) c.setUp(*this);
    for (const Step& s : c.steps) events().InjectPointer(s.pointer, s.phase, s.at);
    Log got;
    for (const std::string& e : log) {
        const auto dot = e.find('.');
        // Takes the text between the dot and the first "#" or "(": for "Button.up(dragging)" the
        // dot is at 6 and the bracket at 9, which leaves 2 characters, "up". Without either sign
        // the length becomes huge and substr stops at the end of the string.
        const std::string kind = e.substr(dot + 1, e.find_first_of("#(", dot) - dot - 1);
        for (const std::string& k : c.kinds) {
            // The whole kind must match here, unlike the prefix match in Only.
            if (kind == k) got.push_back(e);
        }
    }
    EXPECT_EQ(got, c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the case names are run-together words.
INSTANTIATE_TEST_SUITE_P(Cases, PointerRoutingTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, ADisabledCanvasNeitherDrawsNorTakesTouches) {
    // A nested canvas on Panel governs Panel and Button together, so the press at B falls through
    // to Back and one of three quads remains.
    panel->AddComponent<Canvas>().SetEnabled(false);
    Down(B);
    EXPECT_EQ(Only({"down"}), Log{"Back.down"});
    ui().BuildDrawList();
    EXPECT_EQ(ui().LastDrawList().quads.size(), 1u);  // Back only
}

TEST_F(PointerRouting, ADisabledRaycasterKeepsTheCanvasVisibleButUntouchable) {
    // Switches off hit-testing for the whole canvas, Back included, while its three quads are
    // still drawn.
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Down(B);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui().BuildDrawList().quads.size(), 3u);
}

TEST_F(PointerRouting, TheHitTestFollowsTheLayoutOfTheCurrentScreen) {
    // The screen changes after the boxes were made, so both presses depend on the layout being
    // worked out anew at scale 1280 / 1920 = 2/3.
    ui().SetScreenSize({1280, 720});
    Down({640, 360});
    Up({640, 360});
    // The panel is 800 x 600 canvas units, 533 x 400 px now: 400 px left of centre is outside.
    Down({640 - 300, 360});
    // The second press is at x 340. The scaled panel begins at 640 - 267 = 373, so Back takes it;
    // unscaled, the panel would reach to 240 and catch it.
    EXPECT_EQ(Only({"down"}), (Log{"Button.down", "Back.down"}));
    // Pointer 3 never sent an event, so it is over nothing, although the mouse is over Back.
    EXPECT_FALSE(events().IsPointerOverGameObject(3));
    EXPECT_TRUE(events().IsPointerOverGameObject());
}

}  // namespace
}  // namespace Engine::UI
