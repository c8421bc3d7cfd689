// The garage's body colour page: the colour tabs of the shown variant only, with the variant's
// last chosen colour selected again.
#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/SubMenuController.h"
#include "localdata/CarId.h"
#include "screens/garage/IModification.h"

namespace Zorvik::Menu {

class CarColorController : public Quillfen::Menu::SubMenuController, public IModification {
public:
    std::string Path() const override;
    void Init() override;

    Engine::Ref<Quillfen::Input::TabGroup> tabGroup;  // tab paths: variant name + "/" + colour name
    std::map<CarId, std::string> selectedTap;         // the tab last chosen for each variant

protected:
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    void OnSelected(const std::string& path);
};

}  // namespace Zorvik::Menu
