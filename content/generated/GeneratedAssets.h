// Registers the game's generated assets in a runtime's resources under the names the game loads
// them by: car body paints per variant, rim finishes, stripe decals, the cities' welcome-sign
// materials, every music track and effect, the start gate and the road guide. Models that need
// the game's own components (cones, the finish gate, monuments, the car) are registered as their
// visible parts under "Generated/..." and offered as builders (CourseModels, CarModels,
// CityMonuments) for the game's templates. Everything is made on first load.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

class GeneratedAssets {
public:
    static constexpr std::string_view kBodyFolder = "Modification/CarBodyMaterial";
    static constexpr std::string_view kRimFolder = "Modification/CarWheelsMaterial";
    static constexpr std::string_view kDecalFolder = "Modification/CarDecalsTexture";
    static constexpr std::string_view kWelcomeFolder = "Materials/Props/Welcomes";
    static constexpr std::string_view kSoundFolder = "Sound";
    static constexpr std::string_view kPrefabFolder = "Prefabs";
    static constexpr std::string_view kGeneratedFolder = "Generated";

    // "Modification/CarBodyMaterial/QuenXR" and so on.
    static std::string BodyMaterialFolder(std::string_view variant);

    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
