#include "content/procedural/GeneratedLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Zorvik::Content {
namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

GeneratedLibrary& GeneratedLibrary::Of(Engine::ResourceRegistry& resources) {
    auto existing = resources.TryLoad<GeneratedLibrary>(kPath);
    if (existing) return *existing;
    auto made = std::make_shared<GeneratedLibrary>();
    resources.Register<GeneratedLibrary>(std::string(kPath), made);
    return *made;
}

GeneratedLibrary& GeneratedLibrary::Current() { return Of(Engine::Runtime::Current().Resources()); }

std::shared_ptr<Engine::Material> GeneratedLibrary::Paint(const std::string& name, Engine::Color color, float specular,
                                                          float smoothness) {
    return Material(name, [&] {
        auto m = Engine::Material::Create(name, color);
        m->specular = specular;
        m->smoothness = smoothness;
        return m;
    });
}

std::shared_ptr<Engine::Material> GeneratedLibrary::Glow(const std::string& name, Engine::Color color,
                                                         bool transparent) {
    return Material(name, [&] {
        auto m = Engine::Material::Create(name, color,
                                          transparent ? Engine::RenderMode::Transparent : Engine::RenderMode::Opaque);
        m->lit = false;
        return m;
    });
}

Engine::Font* GeneratedLibrary::SignFont() {
    if (!fontTried_) {
        fontTried_ = true;
        auto loaded = Engine::Font::Load(kBoldFont);
        if (loaded) {
            font_ = loaded.Value();
        } else {
            Engine::Log::Warning("Signs without lettering: " + loaded.ErrorMessage());
        }
    }
    return font_.get();
}

}  // namespace Zorvik::Content
