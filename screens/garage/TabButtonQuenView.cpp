/*
 * Chooses the tab's sprites from three flags.
 */
#include "screens/garage/TabButtonQuenView.h"

namespace Quillfen::Input {

void TabButtonQuenView::SetView(bool selected, bool active, bool pressed) {
    if (auto* picture = image.Get()) {
        // A tab that is both selected and inactive shows the selected sprite; a pressed inactive
        // one shows the disabled sprite.
        picture->sprite = selected ? selectedSprite : !active ? disabledSprite : pressed ? pressedSprite : normalSprite;
    }
    if (auto* marker = arrow.Get()) marker->sprite = selected ? arrowSelectedSprite : arrowNormalSprite;
}

}  // namespace Quillfen::Input
