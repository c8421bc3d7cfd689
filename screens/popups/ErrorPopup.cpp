#include "screens/popups/ErrorPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/PopupData.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu::Login {

int ErrorPopup::Priority() const { return PopupPriority::Error; }

void ErrorPopup::Awake() {
    canvas = GetComponent<Engine::UI::Canvas>();
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
    if (okButton) okButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
}

Engine::Task<int> ErrorPopup::Show(const Quillfen::Menu::MenuData& data) {
    gameObject().SetActive(true);
    if (message) message->SetText(DisplayText(PopupData::TextAt(data, 0)));
    if (canvas) canvas->SetEnabled(true);
    tcs = Engine::Promise<int>();
    return tcs.GetTask();
}

void ErrorPopup::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void ErrorPopup::Unhide() {
    if (canvas) canvas->SetEnabled(true);
}

void ErrorPopup::Close() {
    tcs.TrySetResult(result);
    Engine::Runtime::Current().Destroy(gameObject());
}

void ErrorPopup::Continue() {
    result = 1;
    Quillfen::Menu::MenuManager::Pop(std::string(kPath), true);
}

void ErrorPopup::Dismiss() { Quillfen::Menu::MenuManager::Pop(std::string(kPath), true); }

std::string ErrorPopup::DisplayText(std::string_view text) {
    if (text == kNetworkUnstableKey) return std::string(kNetworkUnstableText);
    return std::string(text);
}

}  // namespace Zorvik::Menu::Login
