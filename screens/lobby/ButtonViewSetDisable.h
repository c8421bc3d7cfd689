// The sprite-swap button look plus an object shown exactly while the button ignores touches (the
// locked look of a stage button).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/input/ButtonView.h"

namespace Zorvik::Menu {

class ButtonViewSetDisable : public Quillfen::Input::ButtonView {
public:
    Engine::Ref<Engine::GameObject> disableObject;  // visible while the button's input is off

    void SetView(bool active, bool pressed) override;
};

}  // namespace Zorvik::Menu
