/*
 * Keeps open popups in one vector sorted by descending priority, with the front entry shown. Push
 * hides whichever popup loses the front place and Pop unhides the successor. DropDead runs before
 * each read of the stack, so destroyed popups are neither counted nor called.
 */
#include "framework/menu/PopupStack.h"

#include <stdexcept>

namespace Quillfen::Menu {

void PopupStack::DropDead() const {
    if (stack.empty()) return;
    // Read before the erase, since afterwards the front is already the next popup.
    const bool topGone = !stack.front();
    std::erase_if(stack, [](const Utility::InterfaceRef<IPopupController<>>& p) { return !p; });
    if (topGone && !stack.empty()) stack.front()->Unhide();
}

std::size_t PopupStack::Count() const {
    DropDead();
    return stack.size();
}

IPopupController<>* PopupStack::Peek() const {
    DropDead();
    if (stack.empty()) throw std::logic_error("PopupStack::Peek on an empty stack");
    return stack.front().Get();
}

IPopupController<>* PopupStack::Pop() {
    DropDead();
    if (stack.empty()) throw std::logic_error("PopupStack::Pop on an empty stack");
    IPopupController<>* top = stack.front().Get();
    stack.erase(stack.begin());
    if (!stack.empty()) stack.front()->Unhide();
    return top;
}

void PopupStack::Push(IPopupController<>* popup) {
    if (!popup) throw std::invalid_argument("PopupStack::Push of no popup");
    DropDead();
    if (stack.empty()) {
        stack.insert(stack.begin(), popup);
        return;
    }
    if (popup->Priority() >= stack.front()->Priority()) {
        stack.front()->Hide();
        stack.insert(stack.begin(), popup);
        return;
    }
    popup->Hide();
    // Index 0 was ruled out above. A new 3 pushed onto [5, 3, 1] lands at index 1, ahead of the
    // older 3.
    for (std::size_t i = 1; i < stack.size(); ++i) {
        if (stack[i]->Priority() <= popup->Priority()) {
            stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(i), popup);
            return;
        }
    }
    stack.push_back(popup);
}

}  // namespace Quillfen::Menu
