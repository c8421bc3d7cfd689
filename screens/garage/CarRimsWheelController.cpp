/*
 * Links the rim tabs to the stored wheel colour: a selected tab's path is saved as it stands and
 * the garage then refreshes its preview.
 */
#include "screens/garage/CarRimsWheelController.h"

#include "localdata/PersistentLocalData.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/ModificationMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string CarRimsWheelController::Path() const { return std::string(MenuPath::Modification::RimWheel); }

void CarRimsWheelController::Init() {
    if (auto* group = tabGroup.Get()) {
        // Saving comes first because SetCar applies what the store holds.
        group->TabSelected.Subscribe(*this, [](const std::string& path) {
            LogFailedSave(Store::SetWheel(path), "rims");
            if (ModificationController* garage = ModificationController::instance()) garage->SetCar();
        });
    }
}

void CarRimsWheelController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    // Read from the store at each showing, so the page follows the record and keeps no copy.
    if (auto* group = tabGroup.Get()) group->SetTab(Store::Modification().wheelColor);
}

}  // namespace Zorvik::Menu
