// Open popups ordered by priority: index 0 is the shown one, every other is hidden. Ties go to
// the most recently opened.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/menu/IPopupController.h"
#include "framework/utility/InterfaceRef.h"

namespace Quillfen::Menu {

class PopupStack {
public:
    std::size_t Count() const;
    // The shown popup; the stack must not be empty.
    IPopupController<>* Peek() const;
    // Removes and returns the shown popup and unhides the next one; the stack must not be empty.
    IPopupController<>* Pop();
    void Push(IPopupController<>* popup);

private:
    // A popup object destroyed behind the stack's back leaves its place; when it was the shown
    // one, the next is unhidden.
    void DropDead() const;

    mutable std::vector<Utility::InterfaceRef<IPopupController<>>> stack;  // index 0 is the top
};

}  // namespace Quillfen::Menu
