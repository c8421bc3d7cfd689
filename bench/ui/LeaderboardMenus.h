// The UI of a lobby screen for layout benchmarks: a shown menu with a 50-row leaderboard list (a
// scroll view over a vertical group whose rows are horizontal groups of labels) and three hidden
// menus of the same make (active, canvas switched off, as hidden menus are).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiBench {

// UiLayoutBench.cpp changes the label at times[7], so this must stay above 7.
constexpr int kRows = 50;
constexpr int kHiddenMenus = 3;

// Holds plain pointers into the scene's objects and frees nothing; they are valid only while those
// objects live. times[i] is the label of row i.
struct Menu {
    Engine::UI::Canvas* canvas = nullptr;
    std::vector<Engine::UI::Text*> times;  // one label a row
};

// Sets no size of its own, because the row's horizontal group controls the width and height of its
// children. The reference is returned so that BuildMenu can keep the address of the time label.
inline Engine::UI::Text& Label(Engine::GameObject& row, const std::string& name, const std::string& text) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &row.transform());
    Engine::UI::RectTransform::Of(o);
    auto& label = o.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = 26.0f;
    label.alignment = Engine::UI::TextAnchor::MiddleLeft;
    return label;
}

inline Menu BuildMenu(const std::string& name, bool shown) {
    using namespace Engine::UI;
    Menu menu;
    Engine::GameObject& root = Engine::GameObject::Create(name);
    RectTransform::Of(root);
    root.AddComponent<CanvasScaler>();
    menu.canvas = &root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    root.AddComponent<CanvasGroup>();
    Engine::GameObject& panel = Engine::GameObject::Create("panel", &root.transform());
    RectTransform::Of(panel).SetSizeDelta({1400, 900});
    panel.AddComponent<Image>().color = Engine::Color::FromBytes(20, 30, 60);

    Engine::GameObject& list = Engine::GameObject::Create("list", &panel.transform());
    RectTransform::Of(list).SetSizeDelta({1300, 800});
    list.AddComponent<Image>().color = Engine::Color::FromBytes(10, 16, 40);
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    Engine::GameObject& content = Engine::GameObject::Create("content", &list.transform());
    RectTransform& contentRect = RectTransform::Of(content);
    // Anchored along the list's top edge and as wide as the list. With the pivot at the top as
    // well, the content grows downward when the fitter sets its height.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 6;
    column.childControlHeight = true;
    column.childControlWidth = true;
    // Rows keep their preferred height and do not share out spare space. Fifty rows of 64 with 49
    // gaps of 6 make 3494 units against a list 800 high, so most rows lie outside the mask and the
    // list has something to scroll.
    column.childForceExpandHeight = false;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = contentRect;
    for (int i = 0; i < kRows; ++i) {
        Engine::GameObject& row = Engine::GameObject::Create("row" + std::to_string(i), &content.transform());
        RectTransform::Of(row);
        row.AddComponent<Image>().color = Engine::Color::FromBytes(40, 60, 110);
        row.AddComponent<LayoutElement>().preferredHeight = 64;
        auto& cells = row.AddComponent<HorizontalLayoutGroup>();
        cells.spacing = 12;
        cells.childControlWidth = true;
        cells.childControlHeight = true;
        cells.padding = {16, 16, 6, 6};
        Label(row, "rank", std::to_string(i + 1));
        Label(row, "name", "Pembalap " + std::to_string(1000 + i * 37));
        // The seconds run from 10 to 59, so they have two digits in each row; row 7 reads
        // "00:01:17.250". The benchmarks write times that start with "00:02:", so even their first
        // change differs from this text.
        menu.times.push_back(&Label(row, "time", "00:01:" + std::to_string(10 + i % 50) + ".250"));
        Label(row, "points", std::to_string(5000 - i * 71) + " poin");
    }
    // Only the canvas component is switched off, after the full tree is built, so a hidden menu
    // has as many objects as the shown one: 4 containers and 50 rows of 5, or 254.
    if (!shown) menu.canvas->SetEnabled(false);
    return menu;
}

// The shown menu first, then the hidden ones.
inline std::vector<Menu> BuildLobby() {
    std::vector<Menu> menus;
    // ChangeOneLabel takes menus.front() as the menu to alter, so the shown one has to stay first;
    // otherwise the label benchmarks would change text on a disabled canvas.
    menus.push_back(BuildMenu("leaderboard", true));
    for (int i = 0; i < kHiddenMenus; ++i) menus.push_back(BuildMenu("hidden" + std::to_string(i), false));
    return menus;
}

}  // namespace UiBench
