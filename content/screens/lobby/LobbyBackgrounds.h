// The lobby's background pictures, painted in code and registered under "Backgrounds": "Home"
// (a city skyline at dusk over the course), "Profile" (speed stripes over the garage blue) and
// "Result" (chequered flag and light rays).
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Texture.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class LobbyBackgrounds {
public:
    LobbyBackgrounds() = delete;

    static constexpr int kWidth = 960;   // px
    static constexpr int kHeight = 540;  // px

    // The picture of that name ("Home", "Profile", "Result"), or null for another name.
    static std::shared_ptr<Engine::UI::Texture> Paint(std::string_view name);
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
