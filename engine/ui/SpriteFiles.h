// Pictures of the assets folder as sprites: "Backgrounds/Home" reads assets/Backgrounds/Home.png
// at its native size (one texture pixel per canvas unit). Sprites registered by code under the
// same path win; a missing or unreadable picture is an empty result and a log line.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/Sprite.h"

namespace Engine {
class ResourceRegistry;
}

namespace Engine::UI {

class SpriteFiles {
public:
    // Makes the registry read ".png" files as sprites (the UI system does this when it starts).
    static void Register(ResourceRegistry& resources);
    // One picture file as a sprite named after the file, or null (logged).
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file);
};

}  // namespace Engine::UI
