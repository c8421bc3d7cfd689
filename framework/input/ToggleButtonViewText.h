// Sprite and label look of an on/off control: the sprite and the text of the value.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/input/IToggleButtonView.h"

namespace Quillfen::Input {

class ToggleButtonViewText : public Engine::Behaviour, public IToggleButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // shows the sprite of the value
    std::shared_ptr<const Engine::UI::Sprite> trueSprite;
    std::shared_ptr<const Engine::UI::Sprite> falseSprite;
    Engine::Ref<Engine::UI::Text> label;  // shows the text of the value
    std::string trueText;
    std::string falseText;

    void SetView(bool value) override;
};

}  // namespace Quillfen::Input
