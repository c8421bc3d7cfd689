/*
 * Fills a dropdown with two camera views and writes the player's choice to the preferences as its
 * index. Start wires the control once and leaves everything alone if the object has no dropdown.
 * The change is announced even when storing it failed.
 */
#include "driving/camera/CameraHeightDropdown.h"

#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/SaveFailure.h"

namespace Zorvik {

using LocalData::PersistentLocalData;

void CameraHeightDropdown::Start() {
    dropdown = GetComponent<Engine::UI::Dropdown>();
    auto* list = dropdown.Get();
    if (!list) return;
    if (auto* label = list->captionText.Get()) label->fontSize = captionFontSize;
    list->ClearOptions();
    list->AddOptions(std::vector<std::string>{"Medium", "Rendah"});
    list->SetValue(initialIndex);
    if (auto* label = list->captionText.Get()) label->SetText(caption);
    // Subscribed last, so setting the initial index above does not reach the handler and overwrite
    // the stored choice.
    list->onValueChanged.Subscribe(*this, [this](int index) { OnValueChanged(index); });
}

void CameraHeightDropdown::OnValueChanged(int index) {
    value = index;
    Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    Engine::Status saved = prefs.SetInt(PersistentLocalData::Game::CameraView, value);
    if (saved.Ok()) saved = prefs.Save();
    LocalData::LogFailedSave(saved, "camera height");
    PersistentLocalData::Game::TriggerGameSettingChanged();
}

}  // namespace Zorvik
