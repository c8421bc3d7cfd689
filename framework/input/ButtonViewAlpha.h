// Colour-tint look of a button: disabled, pressed or normal colour (with alpha) on its image.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "framework/input/IButtonView.h"

namespace Quillfen::Input {

class ButtonViewAlpha : public Engine::Behaviour, public IButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // tinted by the state
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color pressedColor = Engine::Color::White();
    Engine::Color disabledColor = Engine::Color::White();

    void SetView(bool active, bool pressed) override;
};

}  // namespace Quillfen::Input
