// The lobby's background pictures, painted in code and registered under "Backgrounds": "Home"
// (a city skyline at dusk over the course), "Profile" (speed stripes over the garage blue) and
// "Result" (chequered flag and light rays). Each is painted when first shown and kept for the
// process.
#pragma once

#include <array>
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

    static constexpr std::array<std::string_view, 3> kNames{"Home", "Profile", "Result"};

    // The picture of that name ("Home", "Profile", "Result") painted anew, or null for another name.
    static std::shared_ptr<Engine::UI::Texture> Paint(std::string_view name);
    // The same, painted once per process and shared.
    static std::shared_ptr<Engine::UI::Texture> Picture(std::string_view name);
    // "Backgrounds/<name>" sprites, each made on its first load.
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
