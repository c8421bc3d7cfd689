// The garage's variant page: the three variants as tabs, and the chosen one's logo.
#pragma once

#include <memory>
#include <string>

#include "driving/car/ICarModel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/SubMenuController.h"
#include "localdata/CarId.h"
#include "screens/garage/IModification.h"

namespace Zorvik::Menu {

class CarModelController : public Quillfen::Menu::SubMenuController, public IModification {
public:
    static constexpr std::string_view kLogoFolder = "Sprites";
    static constexpr std::string_view kLogoPrefix = "image.logo_";  // + the lower-case variant name

    std::string Path() const override;
    void Init() override;

    CarId modelDefault() const { return CarId::QuenXR; }
    // A variant by its tab path; an unknown path gives the default variant.
    static CarId ParseCarId(const std::string& path);

    Engine::Ref<Quillfen::Input::TabGroup> tabGroup;  // tab paths are the variants' names
    CarId modelSelected = CarId::QuenXR;              // the chosen variant
    std::unique_ptr<Car::ICarModel> carModel;         // made for the scene data; not used
    Engine::Ref<Engine::UI::Image> carLogoImage;      // the chosen variant's logo

protected:
    void Start() override;

private:
    void OnSelected(const std::string& path);
    void ShowLogo();
};

}  // namespace Zorvik::Menu
