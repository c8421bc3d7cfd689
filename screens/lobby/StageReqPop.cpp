/*
 * Wires the info button to the text bubble: pressing shows it, and releasing or leaving the button
 * hides it.
 */
#include "screens/lobby/StageReqPop.h"

namespace Zorvik::Menu {

void StageReqPop::Awake() {
    if (auto* button = infoButton.Get()) {
        button->ButtonDown.Subscribe(*this, [this] { ShowInfo(); });
        button->ButtonUp.Subscribe(*this, [this] { HideInfo(); });
        // A release outside the button may not be the only end of a hold, so leaving hides the
        // bubble too; hiding it twice changes nothing.
        button->ButtonExit.Subscribe(*this, [this] { HideInfo(); });
    }
}

void StageReqPop::Initialize(const std::string& info) {
    if (auto* text = infoText.Get()) text->SetText(info);
}

void StageReqPop::Hide() { gameObject().SetActive(false); }

void StageReqPop::ShowInfo() {
    if (auto* bubble = infoObj.Get()) bubble->SetActive(true);
}

void StageReqPop::HideInfo() {
    if (auto* bubble = infoObj.Get()) bubble->SetActive(false);
}

}  // namespace Zorvik::Menu
