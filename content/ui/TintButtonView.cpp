/*
 * Tints a touch button's picture by its state; being inactive outweighs being pressed.
 */
#include "content/ui/TintButtonView.h"

#include "engine/ui/Image.h"

namespace Zorvik::Content {

void TintButtonView::SetView(bool active, bool isPressed) {
    if (auto* shown = image.Get()) shown->color = !active ? disabled : isPressed ? pressed : normal;
}

}  // namespace Zorvik::Content
