/*
 * Prepares the garage's pages and shows the stored car on a preview. The pages write their choice
 * to the store and then call SetCar, which reads it back, so the store is the link between them.
 * SetCar first brings up the right variant's object, made on first use and cached, and then has
 * its customisation component apply the modification.
 */
#include "screens/garage/ModificationController.h"

#include "driving/car/CarData.h"
#include "driving/car/CarModel3D.h"
#include "driving/car/CarPath.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuPath.h"
#include "localdata/PersistentLocalData.h"
#include "screens/garage/ModificationMenuPath.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

Engine::Ref<ModificationController> ModificationController::instance_;

namespace {
// Goes through the whole tree, since setting an object's layer here is done object by object.
void SetLayerRecursively(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}
}  // namespace

std::string ModificationController::Path() const { return std::string(MenuPath::Modification::Main); }

std::string ModificationController::DefaultTab() const {
    return std::string(Quillfen::Menu::MenuPath::Last(MenuPath::Modification::CarModel));
}

void ModificationController::OnAwake() {
    onChangedCar.Clear();
    TabbedMenuController::OnAwake();
    // Pages reach the garage through this reference and skip the refresh while it is null.
    instance_.Reset(this);
}

void ModificationController::Start() {
    PrepareParts();
    SetCar();
}

void ModificationController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    PrepareParts();
    TabbedMenuController::OnShow(path, data);
}

void ModificationController::OnDestroy() {
    // Cleared only if it still points here, so a garage that woke later keeps its entry.
    if (instance_.Get() == this) instance_.Reset();
    if (Engine::GameObject* stage = previewStage.Get()) Engine::Runtime::Current().Destroy(*stage);
    TabbedMenuController::OnDestroy();
}

void ModificationController::PrepareParts() {
    if (partsPrepared) return;
    // Set before the loop, so a call that comes back here from a page's Init returns at once and
    // no page is prepared twice.
    partsPrepared = true;
    for (IModification* part : Engine::FindObjectsOfType<IModification>()) {
        part->Init();
        modificationPartList.emplace_back(part);
    }
    carModel = std::make_unique<Car::CarModel3D>(std::string(Car::CarPath::Modification::CarModel),
                                                 Car::CarData(Store::Modification().model));
}

// The preview is chosen first because that step sets carPreview. For a new colour on the same
// variant it returns early and only the customisation is applied.
void ModificationController::SetCar() {
    SetCarPreview();
    if (Car::CarCustomization* preview = carPreview.Get()) preview->SetCar();
}

void ModificationController::SetCarPreview() {
    const CarId stored = Store::Modification().model;
    // The variant alone is not enough: with carPreview empty, the lookup below has to run again.
    if (currentCar == stored && carPreview) return;
    if (currentCar) {
        if (Engine::GameObject* shown = spawnedCarCached[*currentCar].Get()) shown->SetActive(false);
    }
    Engine::GameObject* preview = spawnedCarCached[stored].Get();
    if (preview) {
        preview->SetActive(true);
    } else {
        // SetCar is public and can be called before Start or OnShow has made the templates.
        if (!carModel) PrepareParts();
        std::shared_ptr<Engine::ObjectTemplate> model = carModel ? carModel->CarModelObj(stored) : nullptr;
        Engine::GameObject* parentObject = carDisplayParent.Get();
        Engine::Transform* parent = parentObject ? &parentObject->transform() : nullptr;
        if (!model || !parent) {
            Engine::Log::Error("garage: no preview of " + std::string(Car::CarData::IdName(stored)));
            return;
        }
        preview = &Engine::Instantiate(*model, parent);
        preview->transform().SetLocalScale(Engine::Vector3::One() * kPreviewScale);
        // The preview is drawn by the garage's own camera only.
        SetLayerRecursively(*preview, parent->gameObject().Layer());
        spawnedCarCached[stored] = preview;
    }
    // Done for new and cached previews alike, so a variant shown again starts from the same pose.
    preview->transform().SetLocalPosition(Engine::Vector3::Zero());
    preview->transform().SetLocalRotation(Engine::Quaternion::Identity());
    carPreview = preview->GetComponentInChildren<Car::CarCustomization>(true);
    currentCar = stored;
}

}  // namespace Zorvik::Menu
