#include "screens/popups/TermsAndConditionsNoticePopup.h"

#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupPriority.h"
#include "screens/popups/TermsAndConditionsPopup.h"

namespace Zorvik::Menu::Login {

int TermsAndConditionsNoticePopup::Priority() const { return PopupPriority::TermsAndConditionNotice; }

void TermsAndConditionsNoticePopup::OnAwake() {
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
    if (termsAndConditionButton) termsAndConditionButton->ButtonUp.Subscribe(*this, [this] { OpenTnc(); });
    if (termsAndConditionButton2) termsAndConditionButton2->ButtonUp.Subscribe(*this, [this] { OpenTnc(); });
    if (enterButton) enterButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
}

void TermsAndConditionsNoticePopup::Continue() { CloseWith(1); }

void TermsAndConditionsNoticePopup::Dismiss() { CloseWith(Result()); }

void TermsAndConditionsNoticePopup::OpenTnc() {
    // The answer of the full terms is not used.
    (void)Quillfen::Menu::MenuManager::ShowPopup<int>(std::string(TermsAndConditionsPopup::kPath));
}

}  // namespace Zorvik::Menu::Login
