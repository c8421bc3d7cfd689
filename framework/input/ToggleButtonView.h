// Sprite look of an on/off control: the true or the false sprite.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/input/IToggleButtonView.h"

namespace Quillfen::Input {

class ToggleButtonView : public Engine::Behaviour, public IToggleButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // shows the sprite of the value
    std::shared_ptr<const Engine::UI::Sprite> trueSprite;
    std::shared_ptr<const Engine::UI::Sprite> falseSprite;
    bool defaultToggle = false;  // kept for templates; the view does not read it

    void SetView(bool value) override;
};

}  // namespace Quillfen::Input
