/*
 * Keeps the chosen car variant in step between the tabs, the store, the garage's preview and the
 * logo. Start takes the variant from the store and marks its tab; a later selection goes the other
 * way, from the tab to the store and then to the preview.
 */
#include "screens/garage/CarModelController.h"

#include <algorithm>
#include <cctype>

#include "driving/car/CarData.h"
#include "driving/car/CarModel3D.h"
#include "driving/car/CarPath.h"
#include "engine/ui/Sprite.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/PersistentLocalData.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/ModificationMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string CarModelController::Path() const { return std::string(MenuPath::Modification::CarModel); }

// The match is exact, case included; text that matches no variant name gives the same variant as
// modelDefault.
CarId CarModelController::ParseCarId(const std::string& path) {
    for (CarId id : {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel}) {
        if (Car::CarData::IdName(id) == path) return id;
    }
    return CarId::QuenXR;
}

void CarModelController::Start() {
    carModel = std::make_unique<Car::CarModel3D>(std::string(Car::CarPath::Modification::CarModel),
                                                 Car::CarData(modelDefault()));
    modelSelected = Store::Modification().model;
    if (auto* group = tabGroup.Get()) group->SetSelected(std::string(Car::CarData::IdName(modelSelected)));
    ShowLogo();
}

void CarModelController::Init() {
    if (auto* group = tabGroup.Get()) {
        group->TabSelected.Subscribe(*this, [this](const std::string& path) { OnSelected(path); });
    }
}

// The order matters: the garage reads the variant back from the store, and ShowLogo reads
// modelSelected.
void CarModelController::OnSelected(const std::string& path) {
    modelSelected = ParseCarId(path);
    LogFailedSave(Store::SetModel(modelSelected), "car variant");
    if (ModificationController* garage = ModificationController::instance()) garage->SetCar();
    ShowLogo();
}

void CarModelController::ShowLogo() {
    Engine::UI::Image* logo = carLogoImage.Get();
    if (!logo) return;
    std::string name(Car::CarData::IdName(modelSelected));
    // Sprite names are lower case, so a variant "Abc" loads "image.logo_abc". The unsigned char
    // parameter matters because tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    logo->sprite = Quillfen::Utility::ResourceManager::Load<Engine::UI::Sprite>(
        Quillfen::Utility::ResourceManager::AssetSource::Resource, std::string(kLogoFolder),
        std::string(kLogoPrefix) + name);
    // Without a sprite there is no native size to take, so the picture keeps its present size.
    if (logo->sprite) logo->SetNativeSize();
}

}  // namespace Zorvik::Menu
