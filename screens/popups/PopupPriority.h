// The priorities the game's popups are stacked with: an equal or higher one shows over the shown
// popup, a lower one waits behind it.
#pragma once

namespace Zorvik::Menu {

struct PopupPriority {
    static constexpr int Main = 0;
    static constexpr int Picture = 1;
    static constexpr int TestPopUp = 2;
    static constexpr int TermsAndCondition = 50;
    static constexpr int TermsAndConditionNotice = 50;
    static constexpr int RequirementStage = 50;
    static constexpr int Error = 100;
    static constexpr int QuitGame = 1000;
};

}  // namespace Zorvik::Menu
