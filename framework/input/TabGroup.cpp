#include "framework/input/TabGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/input/TabName.h"

namespace Quillfen::Input {

void TabGroup::Awake() {
    for (const auto& child : gameObject().Children()) {
        TabButton* tab = child->GetComponent<TabButton>();
        if (!tab) continue;
        tab->ButtonUp.Subscribe(*this, [this](const std::string& path) { OnTabReleased(path); });
        tabButtons.emplace_back(tab);
    }
}

void TabGroup::OnDestroy() {
    TabSelected.Clear();
    TabPressed.Clear();
}

void TabGroup::OnTabReleased(const std::string& path) {
    TabPressed.Invoke(path);
    SetTab(path);
}

void TabGroup::SetTab(const std::string& path) {
    SetSelected(path);
    TabSelected.Invoke(path);
}

void TabGroup::SetSelected(const std::string& path) {
    // A copy of the handles: a tab's selection hook may change the children.
    const std::vector<Engine::Ref<TabButton>> tabs = tabButtons;
    for (const auto& ref : tabs) {
        TabButton* tab = ref.Get();
        if (!tab) continue;
        const bool match = tab->Path() == path;
        tab->SetSelected(match);
        if (!match) continue;
        selectedTab.Reset(tab);
        MoveNameAfter(*tab, path);
    }
}

void TabGroup::MoveNameAfter(TabButton& tab, const std::string& path) {
    TabName* name = GetComponentInChildren<TabName>();
    if (!name) return;
    name->SetName(path);
    Engine::Transform& label = name->transform();
    const std::size_t tabIndex = tab.transform().GetSiblingIndex();
    // Taking the tab's index from before it, or the next one from after it, lands right after it.
    label.SetSiblingIndex(label.GetSiblingIndex() < tabIndex ? tabIndex : tabIndex + 1);
}

}  // namespace Quillfen::Input
