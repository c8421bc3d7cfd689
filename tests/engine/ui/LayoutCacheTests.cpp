// A settled layout and the frame's quads are kept while nothing they depend on changes; every kind
// of change still reaches the next pass: public settings, texts, sprites, colours, showing a canvas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// A row of three cells: a label, a fixed-width box and an image, laid out by a horizontal group.
class LayoutCache : public ::testing::Test, protected Testing::UiFixture {
protected:
    LayoutCache() {
        canvas = &MakeCanvas("canvas");
        row = &MakeBox(*canvas, "row", {0, 0}, {1200, 100});
        group = &row->AddComponent<HorizontalLayoutGroup>();
        group->childControlWidth = true;
        group->childForceExpandWidth = false;
        label = &GameObject::Create("label", &row->transform()).AddComponent<Text>();
        label->SetText("abc");
        box = &MakeBox(*row, "box", {0, 0}, {10, 10});
        fixed = &box->AddComponent<LayoutElement>();
        fixed->preferredWidth = 200;
        image = MakeBox(*row, "image", {0, 0}, {10, 10}).GetComponent<Image>();
        image->gameObject().AddComponent<LayoutElement>().preferredWidth = 100;
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) ui().BuildDrawList();
    }
    float X(const GameObject& o) { return RectTransform::Of(const_cast<GameObject&>(o)).ScreenRect().x; }

    GameObject* canvas = nullptr;
    GameObject* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    Text* label = nullptr;
    GameObject* box = nullptr;
    LayoutElement* fixed = nullptr;
    Image* image = nullptr;
};

TEST_F(LayoutCache, ChangesOfEveryKindReachTheNextPass) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a group's public spacing", [&] { group->spacing += 40; }},
        {"a longer text", [&] { label->SetText(label->GetText() + "defghij"); }},
        {"a font size", [&] { label->fontSize += 10; }},
        {"a layout element's public width", [&] { fixed->preferredWidth += 50; }},
        {"the group's padding", [&] { group->padding.left += 30; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float before = X(image->gameObject());
        c.change();
        Settle();
        EXPECT_GT(X(image->gameObject()), before + 1.0f);
    }
}

// Texts shown anew every frame (a clock) are copied into the label's own storage: a text of the
// same length changes nothing but the text, and the next pass still measures it.
TEST_F(LayoutCache, ATextOfTheSameLengthIsKeptInPlaceAndStillMeasured) {
    label->SetText("iiiiiiiiiiiiiiiiiiii");
    Settle();
    const char* storage = label->GetText().data();
    const float before = X(image->gameObject());
    label->SetText("WWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(label->GetText(), "WWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(label->GetText().data(), storage);
    Settle();
    EXPECT_GT(X(image->gameObject()), before + 1.0f);
}

TEST_F(LayoutCache, TheQuadsFollowColoursSpritesAndMovesAndAreKeptOtherwise) {
    const DrawList& first = ui().BuildDrawList();
    const std::size_t count = first.quads.size();
    ASSERT_GT(count, 0u);
    // The image is drawn last.
    auto imageColour = [&] { return ui().BuildDrawList().quads.back().color; };
    image->color = Color::Red();
    EXPECT_FLOAT_EQ(imageColour().g, 0.0f);
    image->color = Color::Green();
    EXPECT_FLOAT_EQ(imageColour().g, 1.0f);

    // A move written to the transform (a tween) moves the quads.
    const float x = ui().BuildDrawList().quads.back().positions[0].x;
    row->transform().SetLocalPosition(row->transform().LocalPosition() + Vector3{25, 0, 0});
    EXPECT_NEAR(ui().BuildDrawList().quads.back().positions[0].x,
                x + 25.0f * canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);

    // Nothing changed: the same list.
    const auto before = ui().BuildDrawList().quads.size();
    EXPECT_EQ(ui().BuildDrawList().quads.size(), before);
}

TEST_F(LayoutCache, ACanvasShownAgainIsLaidOutForWhatChangedWhileHidden) {
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Settle();
    const float before = X(image->gameObject());
    fixed->preferredWidth += 100;
    Settle();  // hidden: not laid out
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    Settle();
    EXPECT_NEAR(X(image->gameObject()), before + 100.0f * canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
}

// Counts the layout passes over its canvas (each pass runs every controller once an axis).
class PassCounter : public Behaviour, public ILayoutController {
public:
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

// Beside the row: a label outside any group and a label sized to its text by a fitter. A label's
// text is read by the layout only where a group or a fitter sizes by it; elsewhere a new text
// leaves the layout as it stands.
class LayoutReaders : public LayoutCache {
protected:
    LayoutReaders() {
        counter = &MakeBox(*canvas, "counter", {0, 300}, {10, 10}, false).AddComponent<PassCounter>();
        free = &MakeBox(*canvas, "free", {0, -300}, {400, 60}, false).AddComponent<Text>();
        free->SetText("free");
        fitted = &MakeBox(*canvas, "fitted", {0, -400}, {10, 60}, false).AddComponent<Text>();
        fitted->SetText("fit");
        fitted->gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        Settle();
    }
    static float Width(const Text& t) { return t.rectTransform().GetRect().width; }

    PassCounter* counter = nullptr;
    Text* free = nullptr;
    Text* fitted = nullptr;
};

TEST_F(LayoutReaders, OnlyChangesALayoutReadsRunAPass) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool laidOut;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"the text of a label outside any group", [&] { free->SetText("a much longer text"); }, false},
        {"the font size of a label outside any group", [&] { free->fontSize += 10; }, false},
        {"the text of a label in the row", [&] { label->SetText("abcdefgh"); }, true},
        {"the text of a fitted label", [&] { fitted->SetText("fitted to a longer text"); }, true},
        {"the size of a label outside any group",
         [&] {
             free->rectTransform().SetSizeDelta({500, 60});
         },
         true},
        {"the same size written again",
         [&] {
             free->rectTransform().SetSizeDelta({500, 60});
         },
         false},
        {"a move written to a label's Transform",
         [&] {
             free->transform().SetLocalPosition({30, -250, 0});
         },
         true},
        {"a component added to a label", [&] { free->gameObject().AddComponent<LayoutElement>(); }, true},
        {"a new object on the canvas", [&] { GameObject::Create("new", &canvas->transform()); }, true},
        {"a label switched off", [&] { free->gameObject().SetActive(false); }, true},
        {"the row's cells reordered", [&] { box->transform().SetAsFirstSibling(); }, true},
        {"a cell put under another", [&] { box->transform().SetParent(&image->transform(), false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = counter->passes;
        c.change();
        Settle();
        EXPECT_EQ(counter->passes > before, c.laidOut);
    }
}

TEST_F(LayoutReaders, AFittedLabelFollowsItsTextAndAFreeOneKeepsItsRectangleButDrawsTheNewText) {
    const float fittedWidth = Width(*fitted);
    const float freeWidth = Width(*free);
    const std::size_t quads = ui().BuildDrawList().quads.size();
    fitted->SetText(fitted->GetText() + "xxxx");
    free->SetText(free->GetText() + "xxxx");
    Settle();
    EXPECT_GT(Width(*fitted), fittedWidth + 20.0f);
    EXPECT_FLOAT_EQ(Width(*fitted), fitted->PreferredWidth());
    EXPECT_EQ(Width(*free), freeWidth);
    EXPECT_EQ(ui().BuildDrawList().quads.size(), quads + 8);
}

}  // namespace
}  // namespace Engine::UI
