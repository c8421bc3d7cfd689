// The game's paged horizontal scroller (stage select's city pages) on the UI toolkit's paged
// snapping base: its previous and next buttons are the framework's touch buttons, which ignore
// touches on the first and last page.
#pragma once

#include "engine/ui/ScrollSnapBase.h"

namespace Zorvik::Menu {

class HorizontalScrollSnapNew : public Engine::UI::ScrollSnapBase {
public:
    void ToggleNavigationButtons(int targetScreen) override;

protected:
    void Start() override;
};

}  // namespace Zorvik::Menu
