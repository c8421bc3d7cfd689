// The garage ("kustomisasi"): a tabbed menu over the five modification pages and the preview of
// the stored car, one preview object per variant, made once and kept hidden while another shows.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driving/car/CarCustomization.h"
#include "driving/car/ICarModel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/menu/TabbedMenuController.h"
#include "framework/utility/InterfaceRef.h"
#include "localdata/CarId.h"
#include "screens/garage/IModification.h"
#include "screens/garage/IModificationController.h"

namespace Zorvik::Menu {

class ModificationController : public Quillfen::Menu::TabbedMenuController, public IModificationController {
public:
    static constexpr float kPreviewScale = 6.8f;  // uniform local scale of a preview

    std::string Path() const override;
    std::string DefaultTab() const override;  // "carmodel"

    // The garage of the current lobby, once it woke; null otherwise.
    static ModificationController* instance() { return instance_.Get(); }

    Engine::Event<const std::string&>& OnChangedCar() override { return onChangedCar; }
    // Shows the stored variant's preview and applies the whole stored modification to it.
    void SetCar() override;

    Engine::Ref<Car::CarCustomization> carPreview;  // customisation of the shown preview
    std::unique_ptr<Car::ICarModel> carModel;       // the variants' model templates
    std::vector<Quillfen::Utility::InterfaceRef<IModification>> modificationPartList;  // the prepared pages
    std::optional<CarId> currentCar;                   // variant of the shown preview; none before the first
    Engine::Ref<Engine::GameObject> carDisplayParent;  // previews are made under its transform
    std::map<CarId, Engine::Ref<Engine::GameObject>> spawnedCarCached;  // the preview made for each variant
    Engine::Ref<Engine::GameObject> previewStage;  // the 3D stage of the preview, owned with the menu

protected:
    void OnAwake() override;
    void Start() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
    void OnDestroy() override;

private:
    // Prepares every page once (also when a page is shown before the first frame's start step).
    void PrepareParts();
    void SetCarPreview();

    Engine::Event<const std::string&> onChangedCar;  // declared for the pages; never raised
    bool partsPrepared = false;
    static Engine::Ref<ModificationController> instance_;
};

}  // namespace Zorvik::Menu
