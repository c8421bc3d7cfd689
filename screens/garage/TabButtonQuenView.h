// The garage's tab look: a sprite for each state and an arrow that marks the selected tab.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/input/ITabButtonView.h"

namespace Quillfen::Input {

class TabButtonQuenView : public Engine::Behaviour, public ITabButtonView {
public:
    Engine::Ref<Engine::UI::Image> image;  // the tab's picture
    std::shared_ptr<const Engine::UI::Sprite> normalSprite;
    std::shared_ptr<const Engine::UI::Sprite> pressedSprite;
    std::shared_ptr<const Engine::UI::Sprite> selectedSprite;
    std::shared_ptr<const Engine::UI::Sprite> disabledSprite;
    Engine::Ref<Engine::UI::Image> arrow;  // the marker beside the tab
    std::shared_ptr<const Engine::UI::Sprite> arrowNormalSprite;
    std::shared_ptr<const Engine::UI::Sprite> arrowSelectedSprite;

    // Selected wins over inactive, inactive over pressed.
    void SetView(bool selected, bool active, bool pressed) override;
};

}  // namespace Quillfen::Input
