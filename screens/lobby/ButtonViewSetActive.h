// A button look that shows an object exactly while the button is held.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/input/IButtonView.h"

namespace Zorvik::Menu {

class ButtonViewSetActive : public Engine::Behaviour, public Quillfen::Input::IButtonView {
public:
    Engine::Ref<Engine::GameObject> pressedObj;  // visible while pressed

    void SetView(bool active, bool pressed) override;
};

}  // namespace Zorvik::Menu
