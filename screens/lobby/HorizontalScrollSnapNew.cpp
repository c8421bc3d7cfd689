/*
 * Adds previous and next buttons to the scroll-snap base and disables whichever would lead past an
 * end. Start lets the base set up first, then wires the buttons and matches them to the current
 * page.
 */
#include "screens/lobby/HorizontalScrollSnapNew.h"

#include "engine/core/GameObject.h"
#include "framework/input/Button.h"

namespace Zorvik::Menu {

namespace {

Quillfen::Input::Button* TouchButtonOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* o = object.Get();
    return o ? o->GetComponent<Quillfen::Input::Button>() : nullptr;
}

}  // namespace

void HorizontalScrollSnapNew::Start() {
    ScrollSnapBase::Start();
    if (auto* prev = TouchButtonOf(prevButton)) prev->ButtonUp.Subscribe(*this, [this] { PreviousScreen(); });
    if (auto* next = TouchButtonOf(nextButton)) next->ButtonUp.Subscribe(*this, [this] { NextScreen(); });
    ToggleNavigationButtons(currentPage);
}

void HorizontalScrollSnapNew::ToggleNavigationButtons(int targetScreen) {
    // An endless scroller has no ends, so both buttons keep their state.
    if (isInfinite) return;
    if (auto* prev = TouchButtonOf(prevButton)) {
        if (targetScreen <= 0) {
            prev->DisableInput();
        } else {
            prev->EnableInput();
        }
    }
    if (auto* next = TouchButtonOf(nextButton)) {
        // With three children, page 1 allows next (1 < 2) and page 2 does not. The count becomes
        // an int before the subtraction, so an empty or missing container gives -1 and disables
        // next on page 0.
        if (targetScreen < static_cast<int>(Container() ? Container()->transform().ChildCount() : 0) - 1) {
            next->EnableInput();
        } else {
            next->DisableInput();
        }
    }
}

}  // namespace Zorvik::Menu
