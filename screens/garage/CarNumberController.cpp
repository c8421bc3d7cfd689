/*
 * Turns the typed number plate into its stored form and back into the field's text. When editing
 * ends, PlateText normalises the text, and the result is saved, written to the field and shown on
 * the garage's preview.
 */
#include "screens/garage/CarNumberController.h"

#include <charconv>
#include <cstdint>

#include "engine/text/NumberFormat.h"
#include "localdata/PersistentLocalData.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/ModificationMenuPath.h"
#include "screens/settings/SettingSave.h"

namespace Zorvik::Menu {

using Store = LocalData::PersistentLocalData;

std::string CarNumberController::Path() const { return std::string(MenuPath::Modification::CarNumber); }

// Trims blanks and tabs, drops a leading plus, parses and pads: " +7 " becomes "7", then 7, then
// "07". Text of blanks alone is not empty, so it gives "00".
std::string CarNumberController::PlateText(std::string_view typed) {
    if (typed.empty()) return {};
    // Like a whole-number parse of the invariant culture: surrounding white space and a sign
    // are allowed, anything else makes it no number.
    std::size_t begin = typed.find_first_not_of(" \t");
    std::size_t end = typed.find_last_not_of(" \t");
    std::int32_t value = 0;
    if (begin != std::string_view::npos) {
        std::string_view digits = typed.substr(begin, end - begin + 1);
        // from_chars accepts a minus sign but no plus, so the plus has to go first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::int32_t parsed = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // The parse must use up the whole text: "12a" stops at the letter and leaves value at 0,
        // as does a number too large for 32 bits.
        if (error == std::errc{} && last == digits.data() + digits.size() && !digits.empty()) value = parsed;
    }
    return Engine::NumberFormat::Format(value, "D2");
}

void CarNumberController::Init() {
    if (auto* field = numberInput.Get()) {
        field->onEndEdit.Subscribe(*this, [this](const std::string& text) { OnEndEdit(text); });
    }
}

void CarNumberController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    // Set without notifying, so that filling the field does not count as an edit.
    if (auto* field = numberInput.Get()) field->SetTextWithoutNotify(Store::Modification().plateNumber);
}

void CarNumberController::OnEndEdit(const std::string& text) {
    const std::string plate = PlateText(text);
    LogFailedSave(Store::SetNumber(plate), "number plate");
    // The field shows what was stored.
    if (auto* field = numberInput.Get()) field->SetTextWithoutNotify(plate);
    if (ModificationController* garage = ModificationController::instance()) garage->SetCar();
}

}  // namespace Zorvik::Menu
