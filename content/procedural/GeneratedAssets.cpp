/*
 * Fills a resource registry with the paths the game loads its art and sound by. Materials,
 * textures and audio clips go in as factories, and models as object templates holding a build
 * function, so registration itself paints, synthesises and builds nothing. Those functions run
 * after Register has returned, which is why they capture copies of loop values rather than
 * references to them.
 */
#include "content/procedural/GeneratedAssets.h"

#include "content/procedural/CarModels.h"
#include "content/procedural/CityMonuments.h"
#include "content/procedural/CourseModels.h"
#include "content/procedural/GeneratedLibrary.h"
#include "content/procedural/GeneratedMusic.h"
#include "content/procedural/GeneratedSounds.h"
#include "content/procedural/GeneratedTextures.h"
#include "content/procedural/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Zorvik::Content {
namespace {

std::string Join(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

// Stores the build function without running it. The path is what callers load by; name is the
// template's own name and may differ, as with the monuments.
void Template(Engine::ResourceRegistry& r, const std::string& path, std::string name,
              std::function<void(Engine::GameObject&)> build) {
    r.Register<Engine::ObjectTemplate>(
        path, std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{std::move(name), std::move(build)}));
}

}  // namespace

std::string GeneratedAssets::BodyMaterialFolder(std::string_view variant) { return Join(kBodyFolder, variant); }

void GeneratedAssets::Register(Engine::ResourceRegistry& r) {
    // Called for its side effect: it puts the library in the registry before anything that draws
    // on it.
    GeneratedLibrary::Of(r);

    // Every variant gets the full set of body colours under its own folder, so the same MAT_ name
    // appears once per variant and only the path tells them apart.
    for (std::string_view variant : Palette::kCarVariants) {
        for (const NamedColor& c : Palette::BodyColors()) {
            const std::string name = "MAT_" + std::string(c.name);
            const Engine::Color color = c.color;
            // Name and colour are captured by value because both locals end with this iteration,
            // long before the factory is called.
            r.RegisterFactory<Engine::Material>(Join(BodyMaterialFolder(variant), name), [name, color] {
                auto m = Engine::Material::Create(name, color);
                m->specular = 0.65f;  // glossy car paint
                m->smoothness = 64.0f;
                return m;
            });
        }
    }
    for (const NamedColor& c : Palette::RimColors()) {
        const std::string name = "MAT_" + std::string(c.name);
        const Engine::Color color = c.color;
        r.RegisterFactory<Engine::Material>(Join(kRimFolder, name), [name, color] {
            auto m = Engine::Material::Create(name, color);
            m->specular = 0.8f;
            m->smoothness = 72.0f;
            return m;
        });
    }
    // The path uses the pattern's name, while Decal is given a number counted from 1: the first
    // pattern, i = 0, becomes Decal(1).
    for (int i = 0; i < static_cast<int>(Palette::kDecalPatterns.size()); ++i) {
        r.RegisterFactory<Engine::Texture>(
            Join(kDecalFolder, "T_" + std::string(Palette::kDecalPatterns[static_cast<std::size_t>(i)])),
            [i] { return GeneratedTextures::Decal(i + 1); });
    }
    // Numbered from 1, so MAT_1 belongs to the city at index 0; CourseShowcase adds 1 to its
    // cityIndex to match.
    for (int n = 1; n <= static_cast<int>(CityMonuments::Cities().size()); ++n) {
        const City city = CityMonuments::Cities()[static_cast<std::size_t>(n - 1)];
        const std::string name = "MAT_" + std::to_string(n);
        // The registry is captured by reference, so it must still be alive when the factory runs.
        // Fetching the font in here rather than outside delays reading the font file until a sign
        // is first made.
        r.RegisterFactory<Engine::Material>(Join(kWelcomeFolder, name), [&r, city, name] {
            auto m = Engine::Material::Create(name, Engine::Color::White());
            m->mainTexture = GeneratedTextures::WelcomeSign(city.name, city.accent, GeneratedLibrary::Of(r).SignFont());
            m->lit = false;
            return m;
        });
    }
    // Tracks and effects share one folder, so a name used in both lists would give two
    // registrations the same path. The factories hold views, not copies, and depend on the name
    // text outliving them.
    for (std::string_view track : GeneratedMusic::kNames) {
        r.RegisterFactory<Engine::AudioClip>(Join(kSoundFolder, track),
                                             [track] { return GeneratedMusic::Make(track); });
    }
    for (std::string_view effect : GeneratedSounds::kNames) {
        r.RegisterFactory<Engine::AudioClip>(Join(kSoundFolder, effect),
                                             [effect] { return GeneratedSounds::Make(effect); });
    }

    // Purely visible course pieces, under the names the course loads them by.
    Template(r, Join(kPrefabFolder, "M_Start"), "M_Start",
             [](Engine::GameObject& root) { CourseModels::BuildStartGate(root); });
    Template(r, Join(kPrefabFolder, "RoadHelper"), "RoadHelper",
             [](Engine::GameObject& root) { CourseModels::BuildRoadHelper(root); });

    // Visible parts for the game's own templates.
    Template(r, Join(kGeneratedFolder, "M_Finish"), "M_Finish",
             [](Engine::GameObject& root) { CourseModels::BuildFinishGate(root); });
    // The ConeParts that BuildCone returns are dropped here, so code using this template has only
    // the children, such as "Head" and "Arrow", to find its way by.
    Template(r, Join(kGeneratedFolder, "Cone"), "Cone",
             [](Engine::GameObject& root) { CourseModels::BuildCone(root); });
    Template(r, Join(kGeneratedFolder, "WelcomeSign"), "WelcomeSign",
             [](Engine::GameObject& root) { CourseModels::BuildWelcomeSign(root); });
    Template(r, Join(kGeneratedFolder, "SkidMarkLine"), "SkidMarkLine",
             [](Engine::GameObject& root) { CourseModels::BuildSkidMarkLine(root); });
    for (std::string_view variant : Palette::kCarVariants) {
        // An owning copy, which the build function then keeps for itself.
        const std::string v(variant);
        Template(r, Join(kGeneratedFolder, "CarModel/" + v), v,
                 [v](Engine::GameObject& root) { CarModels::Build(root, v); });
    }
    // Here i stays zero-based, as CityMonuments::Build expects, unlike the welcome materials
    // above. The path uses the city's name, so renaming a city also moves its monument.
    for (int i = 0; i < static_cast<int>(CityMonuments::Cities().size()); ++i) {
        const std::string city(CityMonuments::Cities()[static_cast<std::size_t>(i)].name);
        Template(r, Join(kGeneratedFolder, "Monuments/" + city), "Monument " + city,
                 [i](Engine::GameObject& root) { CityMonuments::Build(root, i); });
    }
}

}  // namespace Zorvik::Content
