// The text form of one value of a popup's show data (texts, numbers and flags; anything else
// shows as the empty text).
#pragma once

#include <any>
#include <string>

#include "framework/menu/MenuData.h"

namespace Zorvik::Menu {

class PopupData {
public:
    PopupData() = delete;

    static std::string Text(const std::any& value);
    // The text form of data[index], or the empty text when there is no such item.
    static std::string TextAt(const Quillfen::Menu::MenuData& data, std::size_t index);
};

}  // namespace Zorvik::Menu
