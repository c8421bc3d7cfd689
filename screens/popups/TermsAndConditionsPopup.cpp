#include "screens/popups/TermsAndConditionsPopup.h"

#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu::Login {

int TermsAndConditionsPopup::Priority() const { return PopupPriority::TermsAndCondition; }

void TermsAndConditionsPopup::OnAwake() {
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
}

void TermsAndConditionsPopup::Dismiss() { CloseWith(Result()); }

}  // namespace Zorvik::Menu::Login
