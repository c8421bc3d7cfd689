// The visual model of each car variant, built from generated meshes: the painted body with its
// windows, stripes, lights, exhaust puffs, number plates and the four wheels.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

class CarModelTemplate {
public:
    CarModelTemplate() = delete;

    // The variant's model; its paint, rims and stripes are the first of each resource list.
    static Engine::ObjectTemplate ForVariant(CarId variant);
    static void Build(Engine::GameObject& root, CarId variant);

    // Child names of the four visible wheels, front left first.
    static constexpr std::string_view WheelNames[4] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft",
                                                       "WheelRearRight"};
};

}  // namespace Zorvik::Content
