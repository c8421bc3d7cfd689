#include "screens/popups/ErrorPopup.h"

#include "screens/popups/PopupData.h"
#include "screens/popups/PopupPriority.h"

namespace Zorvik::Menu::Login {

int ErrorPopup::Priority() const { return PopupPriority::Error; }

void ErrorPopup::OnAwake() {
    if (closeButton) closeButton->ButtonUp.Subscribe(*this, [this] { Dismiss(); });
    if (okButton) okButton->ButtonUp.Subscribe(*this, [this] { Continue(); });
}

void ErrorPopup::OnShow(const Quillfen::Menu::MenuData& data) {
    if (message) message->SetText(DisplayText(PopupData::TextAt(data, 0)));
}

void ErrorPopup::Continue() { CloseWith(1); }

void ErrorPopup::Dismiss() { CloseWith(Result()); }

std::string ErrorPopup::DisplayText(std::string_view text) {
    if (text == kNetworkUnstableKey) return std::string(kNetworkUnstableText);
    return std::string(text);
}

}  // namespace Zorvik::Menu::Login
