/*
 * Filters the garage's colour tabs by car variant and stores the chosen colour. Showing the page
 * reads the variant from the stored modification and selects its remembered tab, or else its first
 * one. A selection is saved, remembered in selectedTap and then shown on the garage's preview.
 */
#include "screens/garage/CarColorController.h"

#include <optional>

#include "driving/car/CarData.h"
#include "localdata/PersistentLocalData.h"
#include "screens/garage/CarModelController.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/ModificationMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string CarColorController::Path() const { return std::string(MenuPath::Modification::CarColor); }

void CarColorController::Init() {
    if (auto* group = tabGroup.Get()) {
        group->TabSelected.Subscribe(*this, [this](const std::string& path) { OnSelected(path); });
    }
}

void CarColorController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    Quillfen::Input::TabGroup* group = tabGroup.Get();
    if (!group) return;
    const LocalData::ModificationData& record = Store::Modification();
    const std::string variant(Car::CarData::IdName(record.model));
    std::optional<std::string> first;
    bool rememberedShown = false;
    auto it = selectedTap.find(record.model);
    // The stored colour seeds the memory only while the variant has no entry; after that the tab
    // chosen here counts.
    if (it == selectedTap.end() && !record.bodyColor.empty()) {
        it = selectedTap.emplace(record.model, variant + "/" + record.bodyColor).first;
    }
    for (const auto& ref : group->TabButtons()) {
        Quillfen::Input::TabButton* tab = ref.Get();
        if (!tab) continue;
        const std::string& tabPath = tab->Path();
        // Both tests are needed. For a variant named "abc", "abc/red" passes and "abcd/red" fails
        // the first; a bare "abc" passes the first but has no slash at position 3.
        const bool ofVariant =
            tabPath.compare(0, tabPath.find('/'), variant) == 0 && tabPath.find('/') == variant.size();
        tab->gameObject().SetActive(ofVariant);
        if (!ofVariant) continue;
        if (!first) first = tabPath;
        if (it != selectedTap.end() && tabPath == it->second) rememberedShown = true;
    }
    // A remembered colour the variant has no tab for (a file from elsewhere) gives the first one.
    if (it != selectedTap.end() && rememberedShown) {
        group->SetTab(it->second);
    } else if (first) {
        group->SetTab(*first);
    }
}

// Splits "variant/colour" at the first slash. Without a slash the colour is empty and the whole
// path is taken as the variant.
void CarColorController::OnSelected(const std::string& path) {
    const auto slash = path.find('/');
    const std::string color = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    const CarId variant = CarModelController::ParseCarId(path.substr(0, slash));
    // Stored before SetCar, since the garage builds its preview from the store.
    LogFailedSave(Store::SetBodyColor(color), "body colour");
    selectedTap[variant] = path;
    if (ModificationController* garage = ModificationController::instance()) garage->SetCar();
}

}  // namespace Zorvik::Menu
