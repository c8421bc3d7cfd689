/*
 * Runs the base look, then shows the extra object whenever the button is inactive.
 */
#include "screens/lobby/ButtonViewSetDisable.h"

namespace Zorvik::Menu {

void ButtonViewSetDisable::SetView(bool active, bool pressed) {
    ButtonView::SetView(active, pressed);
    if (auto* o = disableObject.Get()) o->SetActive(!active);
}

}  // namespace Zorvik::Menu
