// The car's paints, rims and stripe textures, registered as resources under the car's folders,
// and the plain materials its models share (tyres, glass, lights).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/ResourceRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Zorvik::Content {

class CarPaints {
public:
    CarPaints() = delete;

    // Body colour ids of every variant (material "MAT_" + id under the variant's paint folder).
    static constexpr std::array<std::string_view, 8> BodyColors{"White",  "Black",  "Red",    "Blue",
                                                                "Yellow", "Orange", "Silver", "Green"};
    // Rim ids (material "MAT_" + id).
    static constexpr std::array<std::string_view, 5> WheelColors{"Wheel1", "Wheel2", "Wheel3", "Wheel4", "Wheel5"};
    // Stripe patterns (texture "T_" + id).
    static constexpr std::array<std::string_view, 5> Patterns{"Decals1", "Decals2", "Decals3", "Decals4", "Decals5"};

    // Registers every paint, rim and stripe texture.
    static void Register(Engine::ResourceRegistry& resources);

    static std::shared_ptr<Engine::Material> Tyre();
    static std::shared_ptr<Engine::Material> Glass();
    static std::shared_ptr<Engine::Material> Trim();
    static std::shared_ptr<Engine::Material> TailLamp();
    static std::shared_ptr<Engine::Material> BrakeLight();
    static std::shared_ptr<Engine::Material> HeadLamp();
    static std::shared_ptr<Engine::Material> Plate();
    // A new stripe material (transparent, texture set by the customisation).
    static std::shared_ptr<Engine::Material> Stripes();
    static std::shared_ptr<Engine::Texture> StripeTexture(int pattern);
};

}  // namespace Zorvik::Content
