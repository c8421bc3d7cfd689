// Rectangles from anchors and pivots on two screens, and the layout groups.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Checks, mostly in screen pixels, where the layout puts rectangles: from anchors and pivots,
// under a root canvas that was disturbed, and inside vertical, horizontal and grid groups or a
// fitter. Tests set the inputs, call UpdateLayout where a pass has to place something, and compare
// the result with sums written out from the screen centre. The screen starts at 1920 x 1080 with
// scale 1 and y pointing up, so the centre is 960, 540. Comparisons allow a small rounding error.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.02f);
    EXPECT_NEAR(got.y, want.y, 0.02f);
    EXPECT_NEAR(got.width, want.width, 0.02f);
    EXPECT_NEAR(got.height, want.height, 0.02f);
}

struct AnchorCase {
    const char* name;
    // The size is the span between the anchors plus sizeDelta, so with both anchors on one point
    // sizeDelta is the size itself. The anchored position runs from the anchors to the pivot.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect at1080;  // screen px on 1920 x 1080 (scale 1)
    Rect at720;   // screen px on 1280 x 720 (scale 2/3)
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

// 1280 / 1920 and 720 / 1080 are both 2/3, so width and height ask for the same scale.
constexpr float k = 2.0f / 3.0f;

// StretchedWithInsets traced: the size is 1920 - 40 = 1880 by 1080 - 60 = 1020, and the centred
// pivot lies at 960 - 10 = 950, 540 - 10 = 530. The left edge is 950 - 940 = 10 and the bottom 530
// - 510 = 20.
const AnchorCase kAnchorCases[] = {
    {"Centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {860, 490, 200, 100},
     {640 - 100 * k, 360 - 50 * k, 200 * k, 100 * k}},
    {"TopRightCornerWithPivotOnIt",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -20},
     {200, 100},
     {1700, 960, 200, 100},
     {1280 - 220 * k, 720 - 120 * k, 200 * k, 100 * k}},
    {"BottomLeftPivotCentred",
     {0, 0},
     {0, 0},
     {0.5f, 0.5f},
     {150, 60},
     {100, 40},
     {100, 40, 100, 40},
     {100 * k, 40 * k, 100 * k, 40 * k}},
    {"StretchedWithInsets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {10, 20, 1880, 1020},
     {10 * k, 20 * k, 1880 * k, 1020 * k}},
    {"BottomBarStretchedAcross",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-100, 80},
     {50, 10, 1820, 80},
     {50 * k, 10 * k, 1820 * k, 80 * k}},
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, PlaceTheRectangleOnBothScreens) {
    const AnchorCase& c = GetParam();
    Testing::UiFixture f;
    GameObject& canvas = f.MakeCanvas("Canvas");
    GameObject& o = GameObject::Create("Box", &canvas.transform());
    RectTransform& rt = RectTransform::Of(o);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    // Read without UpdateLayout: plain anchored rectangles must be right as soon as they are asked
    // for, here and after the screen changes.
    ExpectRect(rt.ScreenRect(), c.at1080);
    f.ui().SetScreenSize({1280, 720});
    ExpectRect(rt.ScreenRect(), c.at720);
    // Anchored values are the layout's, whatever the screen.
    EXPECT_EQ(rt.AnchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, Anchors, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Layout : public ::testing::Test, public Testing::UiFixture {
protected:
    // The UiFixture base is complete before this member is initialised, so the canvas can be made
    // here.
    Layout() : canvas(MakeCanvas("Canvas")) {}
    GameObject& canvas;
};

TEST_F(Layout, AWiderScreenMatchesHalfWayBetweenWidthAndHeight) {
    ui().SetScreenSize({2560, 1080});
    // log-space middle of 4/3 (width) and 1 (height).
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), std::sqrt(4.0f / 3.0f), 1e-4f);
    // The scale changes the canvas's own units, not the area it covers, which stays the whole
    // screen in pixels.
    ExpectRect(RectTransform::Of(canvas).ScreenRect(), {0, 0, 2560, 1080});
}

// A root canvas covers the screen whatever was written to it or to what holds it: the next pass
// puts it back, and its elements with it. The holder may be a UI element itself (outside any
// canvas: the canvas's place then depends on its rectangle) or a plain object.
TEST_F(Layout, ARootCanvasIsPutBackOverTheScreenByTheNextPass) {
    for (const bool uiHolder : {true, false}) {
        SCOPED_TRACE(uiHolder ? "held by a UI element" : "held by a plain object");
        GameObject& holder = GameObject::Create("Holder");
        // This call is all that sets the two rounds apart: it makes the holder a UI element.
        if (uiHolder) RectTransform::Of(holder).SetSizeDelta({100, 100});
        GameObject& held = MakeCanvas("Held");
        held.transform().SetParent(&holder.transform(), false);
        GameObject& box = MakeBox(held, "Box", {100, 50}, {200, 100});
        struct Case {
            const char* name;
            std::function<void()> change;
            // Set for a change that goes through the holder's RectTransform. A plain holder has to
            // stay without one for its whole round.
            bool uiHolderOnly = false;
        };
        const std::vector<Case> cases = {
            {"nothing", [] {}},
            {"its transform moved",
             [&] {
                 held.transform().SetLocalPosition({30, -20, 5});
             }},
            {"its transform scaled",
             [&] {
                 held.transform().SetLocalScale({2, 2, 2});
             }},
            {"its anchored position set",
             [&] {
                 RectTransform::Of(held).SetAnchoredPosition({40, 40});
             }},
            {"its size set",
             [&] {
                 RectTransform::Of(held).SetSizeDelta({300, 300});
             }},
            {"its anchors set",
             [&] {
                 RectTransform::Of(held).SetAnchors({0.5f, 0.5f}, {1, 1});
             }},
            {"its pivot set",
             [&] {
                 RectTransform::Of(held).SetPivot({0, 0});
             }},
            {"its holder resized",
             [&] {
                 RectTransform::Of(holder).SetSizeDelta({300, 200});
             },
             true},
            {"its holder moved",
             [&] {
                 holder.transform().SetLocalPosition({500, 500, 0});
             }},
            {"what holds its holder moved",
             [&] {
                 GameObject& outer = GameObject::Create("Outer");
                 holder.transform().SetParent(&outer.transform(), false);
                 outer.transform().SetLocalPosition({-70, 90, 0});
             }},
        };
        // The changes are not undone, so they pile up on the same objects; each case starts from
        // what the pass before it put back.
        for (const Case& c : cases) {
            if (c.uiHolderOnly && !uiHolder) continue;
            SCOPED_TRACE(c.name);
            // Settles the layout before the change. The second pass must then notice the change by
            // itself, and not merely be the first pass to see these objects.
            ui().UpdateLayout();
            c.change();
            ui().UpdateLayout();
            ExpectRect(RectTransform::Of(held).ScreenRect(), {0, 0, 1920, 1080});
            // The box is centred 100 right of and 50 above the screen centre and measures 200 x
            // 100, so its corner lands at exactly 960, 540.
            ExpectRect(RectTransform::Of(box).ScreenRect(), {960 + 100 - 100, 540 + 50 - 50, 200, 100});
        }
        // Takes this round's canvas out of the next round, which builds a new holder and canvas.
        holder.SetActive(false);
    }
}

TEST_F(Layout, NestedPivotsAndAnchorsCompose) {
    GameObject& parent = MakeBox(canvas, "Parent", {100, 50}, {400, 200});
    RectTransform::Of(parent).SetPivot({0, 0});
    GameObject& child = GameObject::Create("Child", &parent.transform());
    RectTransform& c = RectTransform::Of(child);
    // Both anchors on the parent's bottom-right corner, at x = 1060 + 400 = 1460 and y = 590. The
    // child's own bottom-right pivot sits 5 inside it, at 1455, 595, so its left edge is at 1405.
    c.SetAnchors({1, 0}, {1, 0});
    c.SetPivot({1, 0});
    c.SetSizeDelta({50, 20});
    c.SetAnchoredPosition({-5, 5});
    // Parent's pivot (its bottom-left) at the screen centre + (100, 50).
    ExpectRect(c.ScreenRect(), {960 + 100 + 400 - 5 - 50, 540 + 50 + 5, 50, 20});
}

TEST_F(Layout, AMoveWrittenToTheTransformBecomesTheAnchoredPosition) {
    GameObject& o = MakeBox(canvas, "Box", {10, 10}, {100, 100});
    RectTransform& rt = RectTransform::Of(o);
    rt.SyncChain();
    // At scale 1 the written position is in screen pixels: 300 right of and 40 below the centre
    // that the box is anchored to.
    o.transform().SetPosition({960 + 300, 540 - 40, 0});
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{300, -40}));
    ui().SetScreenSize({1280, 720});
    // The move is kept in layout units and scales with the screen: the left edge is 250 units
    // right of the centre, 640 + 166.67, and the bottom 90 units below it, 360 - 60.
    ExpectRect(rt.ScreenRect(), {640 + (300 - 50) * k, 360 + (-40 - 50) * k, 100 * k, 100 * k});
}

TEST_F(Layout, AVerticalGroupFollowsSiblingOrder) {
    GameObject& column = MakeBox(canvas, "Column", {0, 0}, {300, 400}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The first two values are the horizontal sides, which leave 300 - 20 = 280 of width; the last
    // two are the vertical ones, 5 each.
    group.padding = {10, 10, 5, 5};
    group.spacing = 10;
    // The children take 180 and the gaps 20 of the 390 inside the padding. The spare height must
    // stay below them for the sums that follow to hold.
    group.childForceExpandHeight = false;
    group.childControlWidth = true;
    GameObject& a = MakeBox(column, "A", {}, {10, 50});
    GameObject& b = MakeBox(column, "B", {}, {10, 60});
    GameObject& c = MakeBox(column, "C", {}, {10, 70});
    auto top = [](GameObject& o) { return RectTransform::Of(o).ScreenRect().YMax(); };
    ui().UpdateLayout();
    // The column is 400 high and centred, so its top is at 740 and the children's tops come to
    // 735, 675 and 605.
    const float columnTop = 540 + 200;
    EXPECT_NEAR(top(a), columnTop - 5, 0.01f);
    EXPECT_NEAR(top(b), columnTop - 5 - 50 - 10, 0.01f);
    EXPECT_NEAR(top(c), columnTop - 5 - 50 - 10 - 60 - 10, 0.01f);
    // Width controlled: the column's inner width.
    EXPECT_NEAR(RectTransform::Of(a).ScreenRect().width, 280, 0.01f);

    c.transform().SetSiblingIndex(0);
    // An inactive child takes neither room nor a gap: C now leads at 735 and A follows at 735 - 70
    // - 10 = 655, as if B were not there.
    b.SetActive(false);
    ui().UpdateLayout();
    EXPECT_NEAR(top(c), columnTop - 5, 0.01f);
    EXPECT_NEAR(top(a), columnTop - 5 - 70 - 10, 0.01f);
}

TEST_F(Layout, AHorizontalGroupSharesSpareRoomByFlexibleSize) {
    GameObject& row = MakeBox(canvas, "Row", {0, 0}, {700, 100}, false);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    // Spare room then goes by flexible width alone, and Fixed, which has none, keeps its 200.
    group.childForceExpandWidth = false;
    group.spacing = 20;
    GameObject& fixed = MakeBox(row, "Fixed", {}, {10, 10});
    auto& fixedSize = fixed.AddComponent<LayoutElement>();
    fixedSize.preferredWidth = 200;
    GameObject& grow = MakeBox(row, "Grow", {}, {10, 10});
    auto& growSize = grow.AddComponent<LayoutElement>();
    growSize.preferredWidth = 100;
    growSize.flexibleWidth = 1;
    ui().UpdateLayout();
    const Rect f = RectTransform::Of(fixed).ScreenRect();
    const Rect g = RectTransform::Of(grow).ScreenRect();
    EXPECT_NEAR(f.x, 960 - 350, 0.01f);
    EXPECT_NEAR(f.width, 200, 0.01f);
    EXPECT_NEAR(g.x, 960 - 350 + 220, 0.01f);
    // Spare room is 700 - 20 - 200 - 100 = 380. Grow is the only flexible child and takes all of
    // it: 100 + 380 = 480.
    EXPECT_NEAR(g.width, 700 - 220, 0.01f);
    EXPECT_NEAR(g.height, 100, 0.01f);
    // 200 + 100 and one gap of 20; the room gained through flexible width does not count as
    // preferred.
    EXPECT_NEAR(group.PreferredWidth(), 320, 0.01f);
}

TEST_F(Layout, AGridFillsRowsFromItsCorner) {
    GameObject& grid = MakeBox(canvas, "Grid", {0, 0}, {400, 400}, false);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    // Three cells would fit, 3 * 100 + 2 * 10 = 320 of 400, so the second row starting at the
    // third cell comes from the constraint and not from the width.
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeBox(grid, "Cell" + std::to_string(i), {}, {1, 1}));
    ui().UpdateLayout();
    const float left = 960 - 200, top = 540 + 200;
    auto at = [&](int i) { return RectTransform::Of(*cells[i]).ScreenRect(); };
    ExpectRect(at(0), {left, top - 50, 100, 50});
    ExpectRect(at(1), {left + 110, top - 50, 100, 50});
    // Cell 4 is in row 4 / 2 = 2, column 0. Each row steps down by 50 + 20 = 70, so its bottom is
    // at 740 - 50 - 140 = 550.
    ExpectRect(at(4), {left, top - 50 - 2 * 70, 100, 50});
    EXPECT_NEAR(g.PreferredHeight(), 3 * 50 + 2 * 20, 0.01f);
    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    ui().UpdateLayout();
    // The cells swap columns, but the block of two columns stays at the grid's left: the first
    // cell starts at left + 110, not at the grid's right edge.
    ExpectRect(at(0), {left + 110, top - 50, 100, 50});
}

TEST_F(Layout, AFitterSizesALabelToItsText) {
    GameObject& label = MakeBox(canvas, "Label", {0, 0}, {10, 10}, false);
    Text& text = label.AddComponent<Text>();
    text.fontSize = 30;
    text.SetText("Short");
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui().UpdateLayout();
    const Vector2 shortSize = RectTransform::Of(label).GetRect().Size();
    text.SetText("A much longer line");
    ui().UpdateLayout();
    const Vector2 longSize = RectTransform::Of(label).GetRect().Size();
    // The label was made 10 x 10, so a width above 30 can only come from the fitter.
    EXPECT_GT(shortSize.x, 30);
    EXPECT_GT(longSize.x, shortSize.x * 2);
    // The longer text widens the label and does not wrap, so both heights are those of one line.
    EXPECT_NEAR(longSize.y, shortSize.y, 0.01f);
    EXPECT_GT(shortSize.y, 30);
}

}  // namespace
}  // namespace Engine::UI
