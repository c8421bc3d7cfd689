// The look of the screens' touch buttons: one rounded picture tinted by the button's state
// (pressed darker, disabled grey).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/input/IButtonView.h"

namespace Engine::UI {
class Image;
}

namespace Zorvik::Content {

class TintButtonView : public Engine::Behaviour, public Quillfen::Input::IButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // tinted
    Engine::Color normal = Engine::Color::White();
    Engine::Color pressed = Engine::Color::White();
    Engine::Color disabled = Engine::Color::White();

    void SetView(bool active, bool isPressed) override;
};

}  // namespace Zorvik::Content
