// The generated art of one runtime (materials, meshes, textures) made once and shared by every
// model; kept in the runtime's resources under "Generated/Library".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ResourceRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Zorvik::Content {

class GeneratedLibrary {
public:
    static constexpr std::string_view kPath = "Generated/Library";

    // The library of these resources, made and registered on first use.
    static GeneratedLibrary& Of(Engine::ResourceRegistry& resources);
    // The library of the current runtime.
    static GeneratedLibrary& Current();

    // A lit paint by name, made with these values the first time it is asked for.
    std::shared_ptr<Engine::Material> Paint(const std::string& name, Engine::Color color, float specular = 0.15f,
                                            float smoothness = 24.0f);
    // An unlit material (signs, lights), optionally blended.
    std::shared_ptr<Engine::Material> Glow(const std::string& name, Engine::Color color, bool transparent = false);
    // A cached material by name, or the one `make` builds the first time.
    template <class Make>
    std::shared_ptr<Engine::Material> Material(const std::string& name, Make&& make) {
        auto& slot = materials_[name];
        if (!slot) slot = make();
        return slot;
    }
    template <class Make>
    std::shared_ptr<Engine::Mesh> Mesh(const std::string& name, Make&& make) {
        auto& slot = meshes_[name];
        if (!slot) slot = make();
        return slot;
    }
    template <class Make>
    std::shared_ptr<Engine::Texture> Texture(const std::string& name, Make&& make) {
        auto& slot = textures_[name];
        if (!slot) slot = make();
        return slot;
    }

    // The sign-writing font, shared by the process (none when the font package is missing: signs
    // go without text).
    Engine::Font* SignFont();

private:
    std::map<std::string, std::shared_ptr<Engine::Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Engine::Mesh>, std::less<>> meshes_;
    std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>> textures_;
};

}  // namespace Zorvik::Content
