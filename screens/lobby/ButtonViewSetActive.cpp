/*
 * Passes the pressed flag straight to the object's visibility, ignoring the active flag.
 */
#include "screens/lobby/ButtonViewSetActive.h"

namespace Zorvik::Menu {

void ButtonViewSetActive::SetView(bool /*active*/, bool pressed) {
    if (auto* o = pressedObj.Get()) o->SetActive(pressed);
}

}  // namespace Zorvik::Menu
