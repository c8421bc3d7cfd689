#include "screens/popups/TermsAndConditionsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu::Login {

int TermsAndConditionsPopup::Priority() const { return PopupPriority::TermsAndCondition; }

void TermsAndConditionsPopup::Awake() {
    canvas = GetComponent<Engine::UI::Canvas>();
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
}

Engine::Task<int> TermsAndConditionsPopup::Show(const Quillfen::Menu::MenuData& /*data*/) {
    gameObject().SetActive(true);
    if (canvas) canvas->SetEnabled(true);
    tcs = Engine::Promise<int>();
    return tcs.GetTask();
}

void TermsAndConditionsPopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void TermsAndConditionsPopup::Unhide() {
    if (canvas) canvas->SetEnabled(true);
}

void TermsAndConditionsPopup::Close() {
    tcs.TrySetResult(result);
    Engine::Runtime::Current().Destroy(gameObject());
}

void TermsAndConditionsPopup::Dismiss() { Quillfen::Menu::MenuManager::Pop(std::string(kPath), true); }

}  // namespace Zorvik::Menu::Login
