// The sprite-swap button look whose image takes the native size of each picture it shows.
#pragma once

#include "framework/input/ButtonView.h"

namespace Zorvik::Menu {

class ButtonViewSetNative : public Quillfen::Input::ButtonView {
public:
    void SetView(bool active, bool pressed) override;
};

}  // namespace Zorvik::Menu
