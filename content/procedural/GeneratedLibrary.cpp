/*
 * Finds or creates the one library held by a resource registry, and offers shorthands for plain
 * and unlit materials plus the font for sign lettering. The library lives as long as its registry
 * keeps it, while the font is shared by the whole process.
 */
#include "content/procedural/GeneratedLibrary.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Zorvik::Content {
namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

GeneratedLibrary& GeneratedLibrary::Of(Engine::ResourceRegistry& resources) {
    auto existing = resources.TryLoad<GeneratedLibrary>(kPath);
    // The returned reference outlives this local pointer only because the registry holds its own
    // share; it must not be kept beyond the registry.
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
    // Read once per process: every runtime's signs share it (they are painted once, see
    // GeneratedTextures), and reading the font file cost as much as a course's textures.
    static std::once_flag once;
    static std::shared_ptr<Engine::Font> font;
    // A failed load is remembered too: it is logged once, never retried, and later calls return
    // null. Code painting signs must therefore accept a null font. Threads arriving during the
    // load wait for it to finish.
    std::call_once(once, [] {
        auto loaded = Engine::Font::Load(kBoldFont);
        if (loaded) {
            font = loaded.Value();
        } else {
            Engine::Log::Warning("Signs without lettering: " + loaded.ErrorMessage());
        }
    });
    return font.get();
}

}  // namespace Zorvik::Content
