// Registers the generated UI sprites by name (UIStyle::kSpriteFolder and kIconFolder): panels,
// buttons in their four states, check box, slider, text field and the icons of the screens'
// buttons. They are drawn on first load.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class ResourceRegistry;
}

namespace Engine::UI {

class DefaultSprites {
public:
    static void Register(ResourceRegistry& resources);
    // Names of the icons (under UIStyle::kIconFolder).
    static const std::vector<std::string>& IconNames();
};

}  // namespace Engine::UI
