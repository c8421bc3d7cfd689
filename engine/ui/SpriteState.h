// Sprites a selectable's image shows in each state (none: the image's own sprite).
#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace Engine::UI {

struct SpriteState {
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> selectedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
};

}  // namespace Engine::UI
