/*
 * Fills the popup's labels from positional menu data and shows the time row, the point row or
 * both, depending on the difficulty. OnShow reads the data through Item and TextItem, which put a
 * fallback in place of an absent or wrongly typed entry. Showing switches the back key off and
 * OnClose switches it on again, so the two must stay paired.
 */
#include "screens/lobby/StageRequirementPopup.h"

#include <any>
#include <cmath>

#include "engine/text/NumberFormat.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu {

namespace {

// any_cast matches the exact type: an int stored where T is float yields the fallback, not a
// converted number.
template <class T>
T Item(const Quillfen::Menu::MenuData& data, std::size_t index, T fallback) {
    if (index >= data.size()) return fallback;
    if (const auto* value = std::any_cast<T>(&data[index])) return *value;
    return fallback;
}

// Accepts both std::string and const char*, since a string literal put into std::any is kept as a
// pointer and would fail the std::string cast.
std::string TextItem(const Quillfen::Menu::MenuData& data, std::size_t index) {
    if (index >= data.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&data[index])) return *text;
    if (const auto* chars = std::any_cast<const char*>(&data[index])) return *chars;
    return {};
}

void SetShown(const Engine::Ref<Engine::UI::Text>& label, bool shown) {
    if (auto* l = label.Get()) l->gameObject().SetActive(shown);
}

}  // namespace

int StageRequirementPopup::Priority() const { return PopupPriority::RequirementStage; }

void StageRequirementPopup::OnAwake() {
    if (auto* button = continueBtn.Get()) button->ButtonUp.Subscribe(*this, [this] { OnContinuePressed(); });
    if (auto* button = exitBtn.Get()) button->ButtonUp.Subscribe(*this, [this] { OnExitPressed(); });
}

void StageRequirementPopup::OnShow(const Quillfen::Menu::MenuData& data) {
    Quillfen::Menu::MenuManager::DisableBackEscape();
    // Difficulty 1 shows the time row, 2 the point row and 3 both; another value leaves the rows
    // as they were.
    switch (Item<int>(data, 3, 0)) {
        case 1:
            OnEasyDifficulty();
            break;
        case 2:
            OnMediumDifficulty();
            break;
        case 3:
            OnHardDifficulty();
            break;
        default:
            break;
    }
    if (auto* label = stageTitleTxt.Get()) label->SetText(TextItem(data, 4));
    if (auto* label = timeValueTxt.Get()) label->SetText(TextItem(data, 1));
    if (auto* label = pointValueTxt.Get()) {
        // Rounds down, so a target of 1500.7 reads as 1500.
        label->SetText(Engine::NumberFormat::Format(std::floor(Item<float>(data, 2, 0.0f))));
    }
}

void StageRequirementPopup::SetRow(bool time, bool point) {
    SetShown(timeTxt, time);
    SetShown(timeValueTxt, time);
    SetShown(pointTxt, point);
    SetShown(pointValueTxt, point);
}

void StageRequirementPopup::OnEasyDifficulty() { SetRow(true, false); }
void StageRequirementPopup::OnMediumDifficulty() { SetRow(false, true); }
void StageRequirementPopup::OnHardDifficulty() { SetRow(true, true); }

void StageRequirementPopup::OnContinuePressed() { CloseWith(1); }

void StageRequirementPopup::OnExitPressed() { CloseWith(1); }

void StageRequirementPopup::OnClose() { Quillfen::Menu::MenuManager::EnableBackEscape(); }

}  // namespace Zorvik::Menu
