// A variant tab of the garage with the variant's display name.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/TabButton.h"

namespace Zorvik::Menu {

class CarModel : public Quillfen::Input::TabButton {
public:
    Engine::Ref<Engine::UI::Text> carTypeName;  // shows the display name

    std::string CarTypeName() const {
        const auto* label = carTypeName.Get();
        return label ? label->GetText() : std::string();
    }
};

}  // namespace Zorvik::Menu
