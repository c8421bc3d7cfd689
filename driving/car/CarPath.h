// Resource folders of the car's parts.
#pragma once

#include <string_view>

namespace Zorvik::Car {

class CarPath {
public:
    CarPath() = delete;

    static constexpr std::string_view CarCore = "Core/Car";  // not used

    class Modification {
    public:
        Modification() = delete;
        static constexpr std::string_view CarModel = "Modification/CarModel";  // model templates by variant
        static constexpr std::string_view CarBodyMaterial =
            "Modification/CarBodyMaterial";  // + "/" + variant: body paints
        static constexpr std::string_view CarWheelMaterial = "Modification/CarWheelsMaterial";  // rim materials
        static constexpr std::string_view CarTripTexture = "Modification/CarDecalsTexture";     // stripe textures
    };
};

}  // namespace Zorvik::Car
