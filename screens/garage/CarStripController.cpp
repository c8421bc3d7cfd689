/*
 * Saves the chosen stripe pattern, has the garage show it and moves the marking frame to its tab.
 * Showing the page selects the stored pattern's tab.
 */
#include "screens/garage/CarStripController.h"

#include "localdata/PersistentLocalData.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/ModificationMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string CarStripController::Path() const { return std::string(MenuPath::Modification::CarStrip); }

void CarStripController::Init() {
    if (auto* group = tabGroup.Get()) {
        group->TabSelected.Subscribe(*this, [this](const std::string& path) { OnSelected(path); });
    }
}

void CarStripController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    if (auto* group = tabGroup.Get()) group->SetTab(Store::Modification().pattern);
}

void CarStripController::OnSelected(const std::string& path) {
    LogFailedSave(Store::SetPattern(path), "stripes");
    if (ModificationController* garage = ModificationController::instance()) garage->SetCar();
    Engine::UI::RectTransform* frame = selectedFrame.Get();
    Quillfen::Input::TabGroup* group = tabGroup.Get();
    Quillfen::Input::TabButton* tab = group ? group->SelectedTab() : nullptr;
    // The save and the preview are done by now, so a missing frame costs only the marking. The
    // frame moves only if the group's selected tab is the one reported.
    if (!frame || !tab || tab->Path() != path) return;
    const auto& tabRect = Engine::UI::RectTransform::Of(tab->gameObject());
    Engine::Vector2 at = tabRect.AnchoredPosition();
    // For a tab 100 units high at y 0 the frame goes to 8 + 50 = 58. The position is copied, so
    // frame and tab need matching anchors and parent space.
    at.y += kFrameRise + tabRect.SizeDelta().y * 0.5f;
    frame->SetAnchoredPosition(at);
}

}  // namespace Zorvik::Menu
