// A popup dialog on the manager's priority stack. IPopupController<> is the untyped role the
// stack holds; IPopupController<T> adds Show, whose task completes with the popup's result.
#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/menu/MenuData.h"

namespace Quillfen::Menu {

template <class T = void>
class IPopupController;

template <>
class IPopupController<void> {
public:
    virtual ~IPopupController() = default;

    virtual std::string Path() const = 0;
    virtual int Priority() const = 0;  // higher shows over lower
    // Invisible and visible again without losing state.
    virtual void Hide() = 0;
    virtual void Unhide() = 0;
    // Completes the task of Show with the current result and removes the popup object.
    virtual void Close() = 0;
};

template <class T>
class IPopupController : public IPopupController<void> {
public:
    // Makes the popup visible; the task stays pending until Close().
    virtual Engine::Task<T> Show(const MenuData& data) = 0;
};

}  // namespace Quillfen::Menu
