/*
 * Gives the terms popup its path and its priority, and lets the close button end it.
 */
#include "screens/profile/ProfileTermsPopup.h"

#include "screens/popups/PopupPriority.h"
#include "screens/profile/ProfileMenuPath.h"

namespace Zorvik::Menu {

std::string ProfileTermsPopup::Path() const { return std::string(MenuPath::Profile::TermsAndConditions); }

int ProfileTermsPopup::Priority() const { return PopupPriority::TermsAndCondition; }

void ProfileTermsPopup::OnAwake() {
    // kDismissed is the only result this class closes with.
    if (auto* button = closeButton.Get()) button->ButtonUp.Subscribe(*this, [this] { CloseWith(kDismissed); });
}

}  // namespace Zorvik::Menu
