// The garage's stripe page: one tab per pattern, the chosen one marked by a frame.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/TabGroup.h"
#include "framework/menu/SubMenuController.h"
#include "screens/garage/IModification.h"

namespace Zorvik::Menu {

class CarStripController : public Quillfen::Menu::SubMenuController, public IModification {
public:
    static constexpr float kFrameRise =
        8.0f;  // the frame sits this far above the tab's middle, plus half its height (canvas units)

    std::string Path() const override;
    void Init() override;

    Engine::Ref<Quillfen::Input::TabGroup> tabGroup;       // tab paths are pattern names
    Engine::Ref<Engine::UI::RectTransform> selectedFrame;  // marks the chosen pattern

protected:
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    void OnSelected(const std::string& path);
};

}  // namespace Zorvik::Menu
