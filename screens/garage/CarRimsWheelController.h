// The garage's rim page: one tab per rim colour.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/SubMenuController.h"
#include "screens/garage/IModification.h"

namespace Zorvik::Menu {

class CarRimsWheelController : public Quillfen::Menu::SubMenuController, public IModification {
public:
    std::string Path() const override;
    void Init() override;

    Engine::Ref<Quillfen::Input::TabGroup> tabGroup;  // tab paths are rim colour names

protected:
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
};

}  // namespace Zorvik::Menu
