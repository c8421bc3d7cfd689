#include "screens/popups/ConfirmationPopup.h"

#include "screens/popups/PopupData.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu {

int ConfirmationPopup::Priority() const { return PopupPriority::QuitGame; }

void ConfirmationPopup::OnAwake() {
    if (confirmButton) confirmButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
    if (cancelButton) cancelButton->ButtonUp.Subscribe(*this, [this] { Cancel(); });
}

void ConfirmationPopup::OnShow(const Quillfen::Menu::MenuData& data) {
    if (message) message->SetText(PopupData::TextAt(data, 0));
    if (confirmText) confirmText->SetText(PopupData::TextAt(data, 1));
    if (cancelText) cancelText->SetText(PopupData::TextAt(data, 2));
}

void ConfirmationPopup::Continue() { CloseWith(1); }

void ConfirmationPopup::Cancel() { CloseWith(Result()); }

}  // namespace Zorvik::Menu
