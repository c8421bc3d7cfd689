// Components added to or removed from UI objects after they were first laid out and drawn: the
// next layout, draw and hit test see the change at once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// What one frame shows: the quads back to front, the objects hit at two points, Inner's width.
struct Frame {
    std::vector<std::string> drawn;   // name, " a=<alpha>" when faded, " clipped" when masked
    std::vector<std::string> centre;  // hits at the screen centre, topmost first
    std::vector<std::string> edge;    // hits inside Inner but outside Box
    float innerWidth = 0;             // px

    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& f, std::ostream* os) {
    auto list = [&](const char* label, const std::vector<std::string>& v) {
        *os << label << " [";
        for (const auto& s : v) *os << s << ";";
        *os << "] ";
    };
    list("drawn", f.drawn);
    list("centre", f.centre);
    list("edge", f.edge);
    *os << "innerWidth " << f.innerWidth;
}

const Color kBack{1, 0, 0, 1}, kBox{0, 0, 1, 1}, kInner{0, 1, 0, 1};

// Back fills the screen; Box (200 x 200, no graphic of its own) sits in the middle; Inner
// (300 x 300) is Box's child and pokes out of it on every side.
class ComponentChanges : public ::testing::Test, public Testing::UiFixture {
protected:
    ComponentChanges() : canvas(MakeCanvas("Canvas")) {
        MakeBox(canvas, "Back", {}, {1920, 1080}).GetComponent<Image>()->color = kBack;
        box = &MakeBox(canvas, "Box", {}, {200, 200}, false);
        inner = &MakeBox(*box, "Inner", {}, {300, 300});
        inner->GetComponent<Image>()->color = kInner;
    }

    static std::string NameOf(const DrawQuad& q) {
        const std::string name = q.color.g > 0 ? "Inner" : q.color.b > 0 ? "Box" : "Back";
        std::string out = name;
        if (q.color.a < 1) out += " a=" + std::to_string(q.color.a).substr(0, 4);
        if (q.clipped) out += " clipped";
        return out;
    }
    std::vector<std::string> Hits(Vector2 p) {
        std::vector<std::string> names;
        for (const RaycastResult& r : ui().RaycastAll(p)) names.push_back(r.gameObject->Name());
        return names;
    }
    // Inner's own placement is written back before every frame, so only a live layout group
    // changes it.
    Frame Snapshot() {
        RectTransform& rt = RectTransform::Of(*inner);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta({300, 300});
        rt.SetAnchoredPosition({});
        Frame f;
        for (const DrawQuad& q : ui().BuildDrawList().quads) f.drawn.push_back(NameOf(q));
        f.centre = Hits({960, 540});
        f.edge = Hits({960 + 125, 540});
        f.innerWidth = RectTransform::Of(*inner).ScreenRect().width;
        return f;
    }

    GameObject& canvas;
    GameObject* box = nullptr;
    GameObject* inner = nullptr;
    const Frame untouched{{"Back", "Inner"}, {"Inner", "Back"}, {"Inner", "Back"}, 300};
};

struct ChangeCase {
    const char* name;
    std::function<Component&(GameObject& box)> add;  // puts one component on Box
    Frame with;                                      // the frame while it is there
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

const ChangeCase kChangeCases[] = {
    {"Graphic",
     [](GameObject& box) -> Component& {
         auto& image = box.AddComponent<Image>();
         image.color = kBox;
         return image;
     },
     {{"Back", "Box", "Inner"}, {"Inner", "Box", "Back"}, {"Inner", "Back"}, 300}},
    {"CanvasGroup",
     [](GameObject& box) -> Component& {
         auto& group = box.AddComponent<CanvasGroup>();
         group.alpha = 0.5f;
         group.blocksRaycasts = false;
         return group;
     },
     {{"Back", "Inner a=0.50"}, {"Back"}, {"Back"}, 300}},
    {"RectMask2D",
     [](GameObject& box) -> Component& { return box.AddComponent<RectMask2D>(); },
     {{"Back", "Inner clipped"}, {"Inner", "Back"}, {"Back"}, 300}},
    {"SortedCanvas",
     [](GameObject& box) -> Component& {
         auto& nested = box.AddComponent<Canvas>();
         nested.overrideSorting = true;
         nested.sortingOrder = -1;
         return nested;
     },
     {{"Inner", "Back"}, {"Back", "Inner"}, {"Back", "Inner"}, 300}},
    {"LayoutGroup",
     [](GameObject& box) -> Component& {
         auto& group = box.AddComponent<VerticalLayoutGroup>();
         group.padding = {10, 10, 0, 0};
         group.childControlWidth = true;
         group.childControlHeight = false;
         return group;
     },
     // Inner spans Box's inner width now: 180 px from 10 px inside Box's left edge.
     {{"Back", "Inner"}, {"Inner", "Back"}, {"Back"}, 180}},
};

class ComponentChangeTable : public ComponentChanges, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ComponentChangeTable, AddedAfterTheFirstFrameCountsAndRemovedStopsCounting) {
    ASSERT_EQ(Snapshot(), untouched);
    runtime().Frames(2);
    Component& first = GetParam().add(*box);
    EXPECT_EQ(Snapshot(), GetParam().with) << "added";
    runtime()->Destroy(first);
    EXPECT_EQ(Snapshot(), untouched) << "destroyed, still there until the end of the frame";
    runtime().Frames(1);
    EXPECT_EQ(Snapshot(), untouched) << "destroyed and gone";
    Component& second = GetParam().add(*box);
    runtime().Frames(1);
    EXPECT_EQ(Snapshot(), GetParam().with) << "added again";
    runtime()->DestroyImmediate(second);
    EXPECT_EQ(Snapshot(), untouched) << "destroyed at once";
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentChangeTable, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentChanges, ADestroyedObjectAndOneMadeAfterItAreSeenAsThemselves) {
    ASSERT_EQ(Snapshot(), untouched);
    GameObject& doomed = MakeBox(*box, "Doomed", {}, {50, 50});
    doomed.GetComponent<Image>()->color = kBox;
    EXPECT_EQ(Snapshot().drawn, (std::vector<std::string>{"Back", "Inner", "Box"}));
    runtime()->Destroy(doomed);
    EXPECT_EQ(Snapshot(), untouched) << "going at the end of the frame, already out";
    runtime().Frames(1);
    // New objects may take the freed objects' memory: they must not inherit what those carried.
    for (int i = 0; i < 4; ++i) MakeBox(*box, "Plain" + std::to_string(i), {}, {50, 50}, false);
    EXPECT_EQ(Snapshot(), untouched);
    runtime()->DestroyImmediate(*inner);
    inner = &MakeBox(*box, "Inner", {}, {300, 300}, false);
    EXPECT_EQ(Snapshot(), (Frame{{"Back"}, {"Back"}, {"Back"}, 300}));
    inner->AddComponent<Image>().color = kInner;
    EXPECT_EQ(Snapshot(), untouched);
}

}  // namespace
}  // namespace Engine::UI
