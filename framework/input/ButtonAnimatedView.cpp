/*
 * Only ever raises the animator's flag; releases, exits and disabling leave it untouched.
 */
#include "framework/input/ButtonAnimatedView.h"

namespace Quillfen::Input {

void ButtonAnimatedView::SetView(bool active, bool pressed) {
    if (!active || !pressed) return;
    if (Engine::Animator* a = animator.Get()) a->SetBool(kInputParameter, true);
}

}  // namespace Quillfen::Input
