#include "screens/popups/TermsAndConditionsNoticePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupPriority.h"
#include "screens/popups/TermsAndConditionsPopup.h"

namespace Zorvik::Menu::Login {

int TermsAndConditionsNoticePopup::Priority() const { return PopupPriority::TermsAndConditionNotice; }

void TermsAndConditionsNoticePopup::Awake() {
    canvas = GetComponent<Engine::UI::Canvas>();
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
    if (termsAndConditionButton) termsAndConditionButton->ButtonUp.Subscribe(*this, [this] { OpenTnc(); });
    if (termsAndConditionButton2) termsAndConditionButton2->ButtonUp.Subscribe(*this, [this] { OpenTnc(); });
    if (enterButton) enterButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
}

Engine::Task<int> TermsAndConditionsNoticePopup::Show(const Quillfen::Menu::MenuData& /*data*/) {
    gameObject().SetActive(true);
    if (canvas) canvas->SetEnabled(true);
    tcs = Engine::Promise<int>();
    return tcs.GetTask();
}

void TermsAndConditionsNoticePopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void TermsAndConditionsNoticePopup::Unhide() {
    if (canvas) canvas->SetEnabled(true);
}

void TermsAndConditionsNoticePopup::Close() {
    tcs.TrySetResult(result);
    Engine::Runtime::Current().Destroy(gameObject());
}

void TermsAndConditionsNoticePopup::Continue() {
    result = 1;
    Quillfen::Menu::MenuManager::Pop(std::string(kPath), true);
}

void TermsAndConditionsNoticePopup::Dismiss() { Quillfen::Menu::MenuManager::Pop(std::string(kPath), true); }

void TermsAndConditionsNoticePopup::OpenTnc() {
    // The answer of the full terms is not used.
    (void)Quillfen::Menu::MenuManager::ShowPopup<int>(std::string(TermsAndConditionsPopup::kPath));
}

}  // namespace Zorvik::Menu::Login
