/*
 * Start ties the parent button's down, up and exit events to SetView, which picks the sprite of
 * the child image.
 */
#include "driving/controls/ButtonViewChild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/input/Button.h"

namespace Zorvik::Input {

void ButtonViewChild::Start() {
    parent = gameObject().Parent();
    if (!parent) return;
    parentBtn = parent->GetComponent<Quillfen::Input::Button>();
    auto* button = parentBtn.Get();
    // Without a button on the parent, the image changes only through direct SetView calls.
    if (!button) return;
    button->ButtonDown.Subscribe(*this, [this] { SetView(true, true); });
    button->ButtonUp.Subscribe(*this, [this] { SetView(true, false); });
    // Leaving the button shows the normal sprite without waiting for the release.
    button->ButtonExit.Subscribe(*this, [this] { SetView(true, false); });
}

void ButtonViewChild::SetView(bool active, bool pressed) {
    auto* shown = image.Get();
    if (!shown) return;
    if (active) {
        shown->SetSprite(pressed ? pressedSprite : normalSprite);
    } else {
        shown->SetSprite(disabledSprite ? disabledSprite : normalSprite);
    }
}

}  // namespace Zorvik::Input
