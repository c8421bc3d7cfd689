// The look of a child image that follows its parent button: pressed, normal or disabled sprite.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/input/IButtonView.h"

namespace Engine::UI {
class Image;
}
namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Input {

class ButtonViewChild : public Engine::Behaviour, public Quillfen::Input::IButtonView {
public:
    void SetView(bool active, bool pressed) override;

    Engine::Ref<Engine::UI::Image> image;                      // the child image shown
    std::shared_ptr<const Engine::UI::Sprite> normalSprite;    // active, not pressed
    std::shared_ptr<const Engine::UI::Sprite> pressedSprite;   // active and pressed
    std::shared_ptr<const Engine::UI::Sprite> disabledSprite;  // not active; none: normal

protected:
    void Start() override;

private:
    Engine::Ref<Engine::GameObject> parent;          // the button's object
    Engine::Ref<Quillfen::Input::Button> parentBtn;  // the framework button on the parent
};

}  // namespace Zorvik::Input
