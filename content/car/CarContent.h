// Registers everything of the player's car with the resources: the car template, the three
// model templates, paints, rims, stripe textures and the crash sound.
#pragma once

#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

class CarContent {
public:
    CarContent() = delete;
    // Under "Prefabs/Car" (the stored variant), "Modification/CarModel/<variant>",
    // "Modification/CarBodyMaterial/<variant>/MAT_<colour>", "Modification/CarWheelsMaterial/MAT_<rim>",
    // "Modification/CarDecalsTexture/T_<pattern>" and "Prefabs/CrashSound".
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
