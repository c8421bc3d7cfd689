/*
 * Makes the car's materials and stripe textures and registers the ones a player can choose
 * between. Body paints and rims are created at registration, while stripe textures are registered
 * as factories that paint on demand. The remaining materials are created on first use and shared
 * by their callers, except Stripes, which hands out a new one each time.
 */
#include "content/car/CarPaints.h"

#include <cmath>
#include <string>

#include "driving/car/CarCustomization.h"
#include "driving/car/CarData.h"
#include "driving/car/CarPath.h"
#include "engine/render/Image.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Material;

constexpr int kStripeSize = 128;  // stripe texture side (pixels)

// An id that matches none of the names gets green, so a new entry in BodyColors needs its own line
// here or it will look like Green.
Color BodyColor(std::string_view id) {
    if (id == "White") return {0.84f, 0.84f, 0.82f};  // leaves the sunlit faces room to show
    if (id == "Black") return {0.05f, 0.05f, 0.06f};
    if (id == "Red") return {0.75f, 0.06f, 0.06f};
    if (id == "Blue") return {0.08f, 0.22f, 0.72f};
    if (id == "Yellow") return {0.95f, 0.78f, 0.08f};
    if (id == "Orange") return {0.96f, 0.42f, 0.05f};
    if (id == "Silver") return {0.62f, 0.64f, 0.67f};
    return {0.1f, 0.5f, 0.2f};  // Green
}

// Wheel5 has no line of its own and takes the final red, as would an id not listed here.
Color RimColor(std::string_view id) {
    if (id == "Wheel1") return {0.78f, 0.79f, 0.8f};   // silver
    if (id == "Wheel2") return {0.08f, 0.08f, 0.09f};  // black
    if (id == "Wheel3") return {0.83f, 0.66f, 0.2f};   // gold
    if (id == "Wheel4") return {0.55f, 0.35f, 0.2f};   // bronze
    return {0.7f, 0.08f, 0.08f};                       // red
}

std::shared_ptr<Material> Lit(std::string name, Color color, float specular, float smoothness) {
    auto material = Material::Create(std::move(name), color);
    material->specular = specular;
    material->smoothness = smoothness;
    return material;
}

// Pattern p (1..5) at texture coordinate (u, v) in 0..1: true where the stripe paint is.
bool Stripe(int pattern, float u, float v) {
    // Patterns 1 to 3 keep to the middle of the car's width, while chevrons and pinstripes run
    // over the full width.
    switch (pattern) {
        case 1:
            return (u > 0.3f && u < 0.42f) || (u > 0.58f && u < 0.7f);  // twin racing stripes
        case 2:
            return u > 0.38f && u < 0.62f;  // one wide band
        case 3:
            // Tenths of u and v are added and even sums are painted. At u 0.35, v 0.12 the sum is
            // 3 + 1 = 4, painted; at v 0.25 it is 3 + 2 = 5, left bare.
            return u > 0.3f && u < 0.7f &&
                   ((static_cast<int>(u * 10) + static_cast<int>(v * 10)) % 2 == 0);  // chequers
        case 4:
            // The bands repeat every 0.25 of v and bend with the distance from the centre line.
            // One that starts at v 0.25 in the middle starts at 0.05 where u is 0.3, so the points
            // aim towards higher v.
            return std::fmod(v + std::fabs(u - 0.5f), 0.25f) < 0.08f;  // chevrons
        default:
            // Five thin lines, starting at u 0, 0.2, 0.4, 0.6 and 0.8. Pattern 5 is the one that
            // arrives here.
            return std::fmod(u, 0.2f) < 0.03f;  // pinstripes
    }
}

}  // namespace

void CarPaints::Register(Engine::ResourceRegistry& resources) {
    using Car::CarCustomization;
    // Every variant gets its own material for each colour under its own folder, which makes 3 x 8
    // = 24 materials.
    for (CarId variant : {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel}) {
        const std::string folder =
            std::string(Car::CarPath::Modification::CarBodyMaterial) + "/" + std::string(Car::CarData::IdName(variant));
        for (std::string_view id : BodyColors) {
            // The same prefixed name serves as the last part of the resource path and as the
            // material's own name.
            const std::string name = std::string(CarCustomization::kMaterialPrefix) + std::string(id);
            resources.Register<Material>(Engine::ResourceRegistry::Join(folder, name),
                                         Lit(name, BodyColor(id), 0.6f, 48.0f));
        }
    }
    for (std::string_view id : WheelColors) {
        const std::string name = std::string(CarCustomization::kMaterialPrefix) + std::string(id);
        resources.Register<Material>(Engine::ResourceRegistry::Join(Car::CarPath::Modification::CarWheelMaterial, name),
                                     Lit(name, RimColor(id), 0.7f, 64.0f));
    }
    // Painted when a car first wears one: start-up shows no car.
    for (std::size_t i = 0; i < Patterns.size(); ++i) {
        const std::string name = std::string(CarCustomization::kTexturePrefix) + std::string(Patterns[i]);
        // The factory runs after this loop has ended, so it holds copies of the pattern number and
        // name. Index 0, Decals1, becomes pattern 1, which ties the order of Patterns to the cases
        // in Stripe.
        resources.RegisterFactory<Engine::Texture>(
            Engine::ResourceRegistry::Join(Car::CarPath::Modification::CarTripTexture, name),
            [pattern = static_cast<int>(i) + 1, name] {
                auto texture = StripeTexture(pattern);
                texture->SetName(name);
                return texture;
            });
    }
}

std::shared_ptr<Engine::Texture> CarPaints::StripeTexture(int pattern) {
    // Starts fully transparent, so pixels outside the pattern let the body paint show.
    Engine::Image image(kStripeSize, kStripeSize, {0, 0, 0, 0});
    for (int y = 0; y < kStripeSize; ++y) {
        for (int x = 0; x < kStripeSize; ++x) {
            // Samples at pixel centres: x 0 gives u 0.004 and x 127 gives 0.996, so u and v stay
            // strictly between 0 and 1.
            const float u = (x + 0.5f) / kStripeSize;
            const float v = (y + 0.5f) / kStripeSize;
            if (Stripe(pattern, u, v)) image.SetPixel(x, y, {245, 245, 245, 235});
        }
    }
    return Engine::Texture::Create(std::move(image));
}

std::shared_ptr<Material> CarPaints::Tyre() {
    // Built on the first call and then kept, so a change made to the returned material shows on
    // everything that uses it. The other static materials below work the same way.
    static const auto material = Lit("Tyre", {0.11f, 0.11f, 0.115f}, 0.08f, 8.0f);
    return material;
}

std::shared_ptr<Material> CarPaints::Glass() {
    static const auto material = Lit("Glass", {0.08f, 0.12f, 0.16f}, 0.9f, 96.0f);
    return material;
}

std::shared_ptr<Material> CarPaints::Trim() {
    static const auto material = Lit("Trim", {0.12f, 0.12f, 0.13f}, 0.2f, 16.0f);
    return material;
}

std::shared_ptr<Material> CarPaints::TailLamp() {
    static const auto material = [] {
        auto m = Lit("TailLamp", {0.62f, 0.05f, 0.05f}, 0.5f, 32.0f);
        m->emission = {0.16f, 0.01f, 0.01f};  // reads as a lens, not a hole, in the shade
        return m;
    }();
    return material;
}

std::shared_ptr<Material> CarPaints::BrakeLight() {
    static const auto material = [] {
        auto m = Material::Create("BrakeLight", {1.0f, 0.12f, 0.1f});
        // Unlit, so the lens looks equally bright in sun and shade.
        m->lit = false;
        m->emission = {1.0f, 0.1f, 0.05f};
        return m;
    }();
    return material;
}

std::shared_ptr<Material> CarPaints::HeadLamp() {
    static const auto material = [] {
        auto m = Lit("HeadLamp", {0.95f, 0.95f, 0.85f}, 0.9f, 96.0f);
        m->emission = {0.3f, 0.3f, 0.25f};
        return m;
    }();
    return material;
}

std::shared_ptr<Material> CarPaints::Plate() {
    static const auto material = Lit("Plate", {0.95f, 0.95f, 0.95f}, 0.2f, 16.0f);
    return material;
}

std::shared_ptr<Material> CarPaints::Stripes() {
    // Not static like the others: the stripe texture is set on this material, and a shared one
    // would put the same pattern on every car.
    auto material = Material::Create("Stripes", Color::White(), Engine::RenderMode::Transparent);
    material->specular = 0.6f;
    material->smoothness = 48.0f;
    return material;
}

}  // namespace Zorvik::Content
