/*
 * Fills a dropdown from optionNames and turns a picked index back into a ControllerType by parsing
 * the same name, so each entry is both label and lookup key.
 */
#include "driving/controls/ControllerTypeHandler.h"

#include <string>
#include <vector>

#include "driving/input/ControllerTypeNames.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/utility/EnumHelper.h"

namespace Zorvik::Input {

void ControllerTypeHandler::Start() {
    value = ControllerType::DPad;
    dropdown = GetComponent<Engine::UI::Dropdown>();
    if (auto* list = dropdown.Get()) {
        if (auto* label = list->captionText.Get()) label->fontSize = captionFontSize;
        list->ClearOptions();
        list->AddOptions(std::vector<std::string>(optionNames.begin(), optionNames.end()));
        list->onValueChanged.Subscribe(*this, [this](int index) { OnValueChanged(index); });
    }
    // Raised even when no dropdown was found, so earlier subscribers still get the D-pad default.
    ControlChanged.Invoke(value);
}

void ControllerTypeHandler::OnValueChanged(int index) {
    // Index 2 parses "JoyStick"; an index outside 0..3 keeps the old value and raises nothing.
    if (index < 0 || index >= static_cast<int>(optionNames.size())) return;
    const auto parsed =
        Quillfen::Utility::EnumHelper<ControllerType>::Parse(optionNames[static_cast<std::size_t>(index)]);
    if (!parsed) return;
    value = *parsed;
    ControlChanged.Invoke(value);
}

}  // namespace Zorvik::Input
