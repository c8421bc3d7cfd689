// Sprite-swap look of a button: normal, pressed, and disabled (the normal sprite when none is set).
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/input/IButtonView.h"

namespace Quillfen::Input {

class ButtonView : public Engine::Behaviour, public IButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // shows the sprite of the state
    std::shared_ptr<const Engine::UI::Sprite> normalSprite;
    std::shared_ptr<const Engine::UI::Sprite> pressedSprite;
    std::shared_ptr<const Engine::UI::Sprite> disabledSprite;  // none: the normal sprite

    void SetView(bool active, bool pressed) override;
};

}  // namespace Quillfen::Input
