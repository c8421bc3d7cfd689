// Loads assets by folder and name from the game's resources, and clears behaviours of a scene
// before a change of scenes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Scene;
}

namespace Quillfen::Utility {

class ResourceManager {
public:
    // Where an asset is read from. There are no asset bundles here: both read the resources.
    enum class AssetSource { AssetBundle = 0, Resource = 1 };

    // The asset path + "/" + name, or null (logged) when there is none.
    template <class T>
    static std::shared_ptr<T> Load(AssetSource /*source*/, std::string_view path, std::string_view name) {
        if constexpr (std::is_same_v<T, Engine::UI::Sprite>) ReadPictureFiles();
        return Engine::Runtime::Current().Resources().Load<T>(path, name);
    }

    // A sprite registered by code or a picture file of the assets folder ("Backgrounds", "Home"
    // reads assets/Backgrounds/Home.png) at its native size; null (logged) when there is none.
    static std::shared_ptr<Engine::UI::Sprite> LoadSprite(std::string_view path, std::string_view name) {
        return Load<Engine::UI::Sprite>(AssetSource::Resource, path, name);
    }

    static std::shared_ptr<Engine::Material> LoadMaterial(AssetSource source, std::string_view path,
                                                          std::string_view name) {
        return Load<Engine::Material>(source, path, name);
    }

    // Every T under the folder whose name contains text (case-sensitive), in load order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllContains(std::string_view path, std::string_view text) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& [name, item] : Engine::Runtime::Current().Resources().LoadAll<T>(path)) {
            if (name.find(text) != std::string::npos) out.push_back(std::move(item));
        }
        return out;
    }

    // Clears the behaviours of every loaded scene that the engine would not clear itself. Loads
    // no scene: both arguments are accepted and not used.
    static void LoadScene(AssetSource source, std::string_view path);

    // Runs the destroy step of every behaviour of the scene that is inactive in the hierarchy or
    // already being destroyed; active ones are left alone. Each destroy step runs at most once and
    // never on a component that is gone; a failing step is logged and the walk goes on.
    static void CleanSceneBehaviours(Engine::Scene& scene);

private:
    // Picture files are read once the UI system runs: starts it when a sprite is asked first.
    static void ReadPictureFiles();
};

}  // namespace Quillfen::Utility
