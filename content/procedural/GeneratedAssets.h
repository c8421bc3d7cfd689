// Registers the game's generated assets under the names the game loads them by; models needing
// the game's own components go under "Generated/..." (see the builders). Made on first load.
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

    // Body paints per variant, rim finishes, stripe decals, welcome-sign materials, every music
    // track and effect ("Sound/<name>"), the start gate and road guide ("Prefabs/..."), and the
    // visible parts of the cone, finish gate, car variants, monuments, sign and skid-mark line.
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
