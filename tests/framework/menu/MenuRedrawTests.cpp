// Frames where nothing changes keep the UI's quads and the render module's overlay list; every
// change a player sees still reaches the very next frame's overlay list: a label's text, a
// popup opening over a menu, a hidden menu shown again, a button lit by the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuController.h"
#include "framework/menu/MenuManager.h"
#include "framework/menu/PopupController.h"
#include "framework/menu/transition/TransitionFade.h"
#include "tests/framework/UiScene.h"

namespace FrameworkTests {
namespace {

using Quillfen::Menu::MenuController;
using Quillfen::Menu::MenuManager;
using Quillfen::Menu::PopupController;

constexpr float kFrame = 1.0f / 60.0f;
const Engine::Color kLobbyRed{0.9f, 0.1f, 0.1f, 1.0f};
const Engine::Color kGarageBlue{0.1f, 0.2f, 0.9f, 1.0f};

class Lobby : public MenuController {
public:
    std::string Path() const override { return "lobby"; }
};
class Garage : public MenuController {
public:
    std::string Path() const override { return "garage"; }
};
class Notice : public PopupController {
public:
    std::string Path() const override { return "notice"; }
    int Priority() const override { return 100; }
};

// A menu canvas with a fade, one coloured button and, for the lobby, a score label.
template <class Controller>
void RegisterMenu(const std::string& root, Engine::Color colour, bool label) {
    Engine::RegisterTemplate(
        "menu/" + root + "/" + root + "Canvas",
        Engine::ObjectTemplate{root + "Canvas", [=](Engine::GameObject& canvas) {
                                   canvas.AddComponent<Engine::UI::Canvas>();
                                   canvas.AddComponent<Engine::UI::CanvasGroup>();
                                   canvas.AddComponent<Quillfen::Menu::Transition::TransitionFade>();
                                   canvas.AddComponent<Controller>();
                                   Engine::GameObject& button = UiScene::Element(root + "-button", canvas.transform());
                                   button.GetComponent<Engine::UI::Image>()->color = colour;
                                   button.AddComponent<Quillfen::Input::Button>();
                                   if (!label) return;
                                   Engine::GameObject& score = UiScene::Element("score", canvas.transform(), {0, 200});
                                   score.GetComponent<Engine::UI::Image>()->SetEnabled(false);
                                   score.AddComponent<Engine::UI::Text>().SetText("1");
                               }});
}

class MenuRedraw : public ::testing::Test {
protected:
    MenuRedraw() {
        render.SetPrepareHeadlessFrames(true);  // the overlay list is built as a window's would be
        // Drawn after the UI's overlay: sees the frame's list as the backend is handed it.
        render.AddOverlay(1000, [this](Engine::DrawList2D& out) { frame = out; });
        RegisterMenu<Lobby>("lobby", kLobbyRed, true);
        RegisterMenu<Garage>("garage", kGarageBlue, false);
        Engine::RegisterTemplate("menu/noticePopup",
                                 Engine::ObjectTemplate{"noticePopup", [](Engine::GameObject& root) {
                                                            root.AddComponent<Engine::UI::Canvas>();
                                                            root.AddComponent<Notice>();
                                                        }});
        Engine::GameObject::Create("manager").AddComponent<MenuManager>();
        rt.Step(kFrame);
        MenuManager::Show("lobby");
        rt.Seconds(1.0f, kFrame);
    }

    static Engine::UI::UISystem& Ui() { return Engine::UI::UISystem::Current(); }
    static Engine::GameObject& LobbyCanvas() {
        return dynamic_cast<MenuController&>(*MenuManager::Instance()->FindMenu("lobby")).gameObject();
    }
    static Engine::UI::Text& Score() { return *LobbyCanvas().GetComponentInChildren<Engine::UI::Text>(); }
    std::size_t Quads() const { return frame.Vertices().size() / 4; }
    bool Shows(Engine::Color colour) const {
        for (const Engine::Vertex2D& v : frame.Vertices()) {
            if (v.color == colour) return true;
        }
        return false;
    }
    // A quad over the whole screen (the popup's blocker).
    bool CoversTheScreen() const {
        const auto& v = frame.Vertices();
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
            if (v[i].position == Engine::Vector2{0, 0} && v[i + 2].position == Engine::Vector2{1280, 720}) return true;
        }
        return false;
    }
    // Left and right edge (screen px) of the quads drawn in a colour; empty edges when none is.
    std::pair<float, float> Span(Engine::Color colour) const {
        float lo = 1e9f, hi = -1e9f;
        for (const Engine::Vertex2D& v : frame.Vertices()) {
            if (v.color != colour) continue;
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return {lo, hi};
    }
    // A few frames with nothing changed keep the list: the same version, the same vertices.
    void ExpectIdleFramesKeepTheList() {
        const std::uint64_t version = Ui().DrawListVersion();
        const Engine::DrawList2D before = frame;
        rt.Frames(3, kFrame);
        EXPECT_EQ(Ui().DrawListVersion(), version);
        ASSERT_EQ(frame.Vertices().size(), before.Vertices().size());
        ASSERT_FALSE(frame.Empty());
        for (std::size_t i = 0; i < before.Vertices().size(); ++i) {
            EXPECT_EQ(frame.Vertices()[i].position, before.Vertices()[i].position);
            EXPECT_EQ(frame.Vertices()[i].color, before.Vertices()[i].color);
        }
        EXPECT_EQ(frame.Commands().size(), before.Commands().size());
    }

    Engine::Testing::TestRuntime rt;
    UiScene ui;
    Engine::RenderModule& render = rt->Module<Engine::RenderModule>();
    Engine::DrawList2D frame;  // the overlay list of the last frame
};

TEST_F(MenuRedraw, ALabelChangeShowsInTheNextFrameAndIdleFramesKeepTheList) {
    ASSERT_TRUE(Shows(kLobbyRed));
    ExpectIdleFramesKeepTheList();
    const std::size_t quads = Quads();
    Score().SetText("12345");  // four more glyphs
    rt.Step(kFrame);
    EXPECT_EQ(Quads(), quads + 4);
    ExpectIdleFramesKeepTheList();
}

TEST_F(MenuRedraw, APopupOpeningAndClosingShowsInTheNextFrame) {
    ExpectIdleFramesKeepTheList();
    EXPECT_FALSE(CoversTheScreen());
    Engine::Task<int> answer = MenuManager::ShowPopup<int>("notice");
    ASSERT_TRUE(answer.Valid());
    rt.Step(kFrame);
    EXPECT_TRUE(CoversTheScreen());
    ExpectIdleFramesKeepTheList();
    MenuManager::Back();
    ASSERT_TRUE(answer.IsCompleted());
    rt.Frames(2, kFrame);
    EXPECT_FALSE(CoversTheScreen());
    EXPECT_TRUE(Shows(kLobbyRed));
}

TEST_F(MenuRedraw, AHiddenMenuShownAgainIsDrawnAgain) {
    MenuManager::Show("garage");
    rt.Seconds(1.0f, kFrame);
    EXPECT_TRUE(Shows(kGarageBlue));
    EXPECT_FALSE(Shows(kLobbyRed));  // hidden under the garage
    ExpectIdleFramesKeepTheList();
    MenuManager::Back();
    rt.Seconds(1.0f, kFrame);
    EXPECT_TRUE(Shows(kLobbyRed));
    EXPECT_FALSE(Shows(kGarageBlue));
    ExpectIdleFramesKeepTheList();
}

// A colour written straight into a public field (as a button's pressed tint is) still shows.
TEST_F(MenuRedraw, AColourWrittenIntoAFieldShowsInTheNextFrame) {
    ExpectIdleFramesKeepTheList();
    auto* image = LobbyCanvas().GetComponentInChildren<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    image->color = kGarageBlue;
    rt.Step(kFrame);
    EXPECT_TRUE(Shows(kGarageBlue));
    EXPECT_FALSE(Shows(kLobbyRed));
}

// Labels a layout sizes by their texts: one in a row laid out by a group, one fitted to its text
// with a backing stretched over it. A longer text moves what follows it in the row and widens the
// backing in the very next frame's list.
TEST_F(MenuRedraw, ALabelSizedByItsTextMovesAndWidensWhatDependsOnItInTheNextFrame) {
    const Engine::Color kAfter{0.2f, 0.8f, 0.3f, 1.0f};
    const Engine::Color kBacking{0.7f, 0.6f, 0.1f, 1.0f};
    Engine::GameObject& hud = Engine::GameObject::Create("hud");
    hud.AddComponent<Engine::UI::Canvas>().sortingOrder = 10;
    Engine::GameObject& row = UiScene::Element("row", hud.transform(), {0, -200});
    Engine::UI::RectTransform::Of(row).SetSizeDelta({1000, 60});
    row.GetComponent<Engine::UI::Image>()->SetEnabled(false);
    auto& group = row.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childForceExpandWidth = false;
    Engine::GameObject& inRow = Engine::GameObject::Create("inRow", &row.transform());
    auto& rowLabel = inRow.AddComponent<Engine::UI::Text>();
    rowLabel.SetText("1");
    Engine::GameObject& after = UiScene::Element("after", row.transform());
    after.GetComponent<Engine::UI::Image>()->color = kAfter;
    after.AddComponent<Engine::UI::LayoutElement>().preferredWidth = 50;

    Engine::GameObject& plate = Engine::GameObject::Create("plate", &hud.transform());
    Engine::UI::RectTransform::Of(plate).SetAnchoredPosition({0, -300});
    Engine::GameObject& backing = UiScene::Element("backing", plate.transform());
    Engine::UI::RectTransform::Of(backing).Stretch();
    backing.GetComponent<Engine::UI::Image>()->color = kBacking;
    Engine::GameObject& text = Engine::GameObject::Create("text", &plate.transform());
    Engine::UI::RectTransform::Of(text).Stretch();
    auto& fitted = text.AddComponent<Engine::UI::Text>();
    fitted.SetText("1");
    // The plate fits the label's text through a group that sizes its child.
    auto& plateGroup = plate.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    plateGroup.childControlWidth = true;
    plateGroup.childForceExpandWidth = false;
    backing.AddComponent<Engine::UI::LayoutElement>().ignoreLayout = true;
    plate.AddComponent<Engine::UI::ContentSizeFitter>().horizontalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    rt.Frames(3, kFrame);
    const auto [afterLeft, afterRight] = Span(kAfter);
    const auto [backingLeft, backingRight] = Span(kBacking);
    ASSERT_LT(afterLeft, afterRight);
    ASSERT_LT(backingLeft, backingRight);
    ExpectIdleFramesKeepTheList();

    rowLabel.SetText("12345");
    fitted.SetText("12345");
    rt.Step(kFrame);
    EXPECT_GT(Span(kAfter).first, afterLeft + 20.0f);
    EXPECT_NEAR(Span(kAfter).second - Span(kAfter).first, afterRight - afterLeft, 0.01f);
    EXPECT_GT(Span(kBacking).second - Span(kBacking).first, backingRight - backingLeft + 40.0f);
    ExpectIdleFramesKeepTheList();
}

}  // namespace
}  // namespace FrameworkTests
