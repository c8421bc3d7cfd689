// Sprite look of a tab: selected, else disabled, else pressed, else normal.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/input/ITabButtonView.h"

namespace Quillfen::Input {

class TabButtonView : public Engine::Behaviour, public ITabButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // shows the sprite of the state
    std::shared_ptr<const Engine::UI::Sprite> normalSprite;
    std::shared_ptr<const Engine::UI::Sprite> pressedSprite;
    std::shared_ptr<const Engine::UI::Sprite> selectedSprite;
    std::shared_ptr<const Engine::UI::Sprite> disabledSprite;

    void SetView(bool selected, bool active, bool pressed) override;
};

}  // namespace Quillfen::Input
