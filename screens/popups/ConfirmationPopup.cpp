#include "screens/popups/ConfirmationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupData.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu {

int ConfirmationPopup::Priority() const { return PopupPriority::QuitGame; }

void ConfirmationPopup::Awake() {
    canvas = GetComponent<Engine::UI::Canvas>();
    if (confirmButton) confirmButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
    if (cancelButton) cancelButton->ButtonUp.Subscribe(*this, [this] { Cancel(); });
}

Engine::Task<int> ConfirmationPopup::Show(const Quillfen::Menu::MenuData& data) {
    gameObject().SetActive(true);
    if (message) message->SetText(PopupData::TextAt(data, 0));
    if (confirmText) confirmText->SetText(PopupData::TextAt(data, 1));
    if (cancelText) cancelText->SetText(PopupData::TextAt(data, 2));
    if (canvas) canvas->SetEnabled(true);
    tcs = Engine::Promise<int>();
    return tcs.GetTask();
}

void ConfirmationPopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void ConfirmationPopup::Unhide() {
    if (canvas) canvas->SetEnabled(true);
}

void ConfirmationPopup::Close() {
    tcs.TrySetResult(result);
    Engine::Runtime::Current().Destroy(gameObject());
}

void ConfirmationPopup::Continue() {
    result = 1;
    Quillfen::Menu::MenuManager::Pop(std::string(kPath), true);
}

void ConfirmationPopup::Cancel() { Quillfen::Menu::MenuManager::Pop(std::string(kPath), true); }

}  // namespace Zorvik::Menu
