/*
 * Resizes after the base look has run, since the size follows the sprite just chosen.
 */
#include "screens/lobby/ButtonViewSetNative.h"

namespace Zorvik::Menu {

void ButtonViewSetNative::SetView(bool active, bool pressed) {
    ButtonView::SetView(active, pressed);
    if (auto* i = image.Get()) i->SetNativeSize();
}

}  // namespace Zorvik::Menu
