// The variants' logos "Sprites/image.logo_<variant>": a variant without a picture in the assets
// gets one painted here, its name in white over a bar of the variant's colour.
#pragma once

#include "engine/core/ResourceRegistry.h"

namespace Zorvik::Content {

class CarLogos {
public:
    CarLogos() = delete;

    static constexpr int kWidth = 520;  // picture size (px)
    static constexpr int kHeight = 140;

    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
