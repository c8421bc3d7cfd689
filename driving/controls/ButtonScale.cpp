/*
 * Awake sets the pivot and subscribes to the parent's tab group, Start applies the tab already
 * selected, and after that each selection event rescales the button.
 */
#include "driving/controls/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/TabButton.h"
#include "framework/input/TabGroup.h"

namespace Zorvik::Input {

void ButtonScale::Awake() {
    rectTransform = &Engine::UI::RectTransform::Of(gameObject());
    rectTransform->SetPivot({pivotX, pivotY});
    tabButton = GetComponent<Quillfen::Input::TabButton>();
    if (Engine::GameObject* parent = gameObject().Parent())
        tabGroup = parent->GetComponent<Quillfen::Input::TabGroup>();
    if (auto* group = tabGroup.Get()) {
        selection = group->TabSelected.Subscribe(*this, [this](const std::string& path) { OnTabSelected(path); });
    }
}

void ButtonScale::Start() {
    // Catches up with a selection made before Awake subscribed, whose event this button did not
    // receive.
    if (auto* group = tabGroup.Get()) {
        if (auto* selected = group->SelectedTab()) OnTabSelected(selected->Path());
    }
}

void ButtonScale::OnDestroy() { selection.Disconnect(); }

void ButtonScale::OnTabSelected(const std::string& path) {
    auto* tab = tabButton.Get();
    // Without a tab button on this object no path matches, so the scale stays at 1.
    const bool grown = tab && path == tab->Path();
    transform().SetLocalScale(grown ? Engine::Vector3{scaleValue, scaleValue, 1.0f} : Engine::Vector3::One());
}

}  // namespace Zorvik::Input
