/*
 * Fills the dropdown with the names of the ControllerType members and turns a chosen option back
 * into its member by parsing its text. OnValueChanged then stores the choice, saves the
 * preferences and announces the change, in that order.
 */
#include "driving/controls/ControllerTypeDropdown.h"

#include <string>
#include <vector>

#include "driving/input/ControllerTypeNames.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/utility/EnumHelper.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/SaveFailure.h"

namespace Zorvik::Input {

using Quillfen::Utility::EnumHelper;
using Quillfen::Utility::EnumMembers;

void ControllerTypeDropdown::Start() {
    dropdown = GetComponent<Engine::UI::Dropdown>();
    auto* list = dropdown.Get();
    if (!list) return;
    if (auto* label = list->captionText.Get()) label->fontSize = captionFontSize;
    list->ClearOptions();
    std::vector<std::string> names;
    for (const auto& member : EnumMembers<ControllerType>()) names.emplace_back(member.name);
    list->AddOptions(names);
    list->SetValue(initialIndex);
    // Written after SetValue, so that the heading is what remains in the label instead of an
    // option's name.
    if (auto* label = list->captionText.Get()) label->SetText(caption);
    // Subscribed last, so the initial SetValue cannot reach OnValueChanged and overwrite the
    // stored control type.
    list->onValueChanged.Subscribe(*this, [this](int index) { OnValueChanged(index); });
}

void ControllerTypeDropdown::OnValueChanged(int index) {
    auto* list = dropdown.Get();
    // This method is public, so the index is checked before it reaches the options.
    if (!list || index < 0 || index >= static_cast<int>(list->options.size())) return;
    const auto parsed = EnumHelper<ControllerType>::Parse(list->options[static_cast<std::size_t>(index)].text);
    if (!parsed) return;
    value = *parsed;
    // Stored, so that the scheme the input manager re-applies is the one chosen here.
    LocalData::LogFailedSave(LocalData::PersistentLocalData::SetControlType(static_cast<int>(value)), "control type");
    (void)Engine::Runtime::Current().Prefs().Save();  // logs its own failure
    // Announced after storing, so a listener that reads the control type gets the new one.
    LocalData::PersistentLocalData::Game::TriggerGameSettingChanged();
}

}  // namespace Zorvik::Input
