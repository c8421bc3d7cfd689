/*
 * Picks the garage's heading from the current menu path. The widget registers itself with the menu
 * manager at start, looks up its label, and applies the path already open, since that change came
 * before it was listening.
 */
#include "screens/garage/SelectCarWidget.h"

#include "engine/core/GameObject.h"
#include "framework/menu/MenuManager.h"
#include "screens/garage/ModificationMenuPath.h"

namespace Zorvik::Menu {

void SelectCarWidget::Start() {
    // The menu manager collected the scene's widgets before the garage was made.
    Quillfen::Menu::MenuManager::AddWidget(this);
    text = GetComponent<Engine::UI::Text>();
    if (!text) text = GetComponentInChildren<Engine::UI::Text>(true);
    if (auto* manager = Quillfen::Menu::MenuManager::Instance()) OnMenuChanged(manager->CurrentPath());
}

void SelectCarWidget::OnDestroy() {
    // With no manager instance left there is nothing to unregister from.
    if (Quillfen::Menu::MenuManager::Instance()) Quillfen::Menu::MenuManager::RemoveWidget(this);
}

void SelectCarWidget::OnMenuChanged(const std::string& path) {
    Engine::UI::Text* label = text.Get();
    if (!label) return;
    // Paths are compared whole, so the garage root and the rim, strip and number pages all get the
    // fallback text.
    if (path == MenuPath::Modification::CarModel) {
        label->SetText(std::string(kChooseCar));
    } else if (path == MenuPath::Modification::CarColor) {
        label->SetText(std::string(kChooseColor));
    } else {
        label->SetText(std::string(kOther));
    }
}

}  // namespace Zorvik::Menu
