// The player's car as an object template: body, colliders, the four wheels with their
// suspension and tyres, the markers, the controller and its sounds, set up for one variant.
#pragma once

#include <string_view>

#include "content/car/CarTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

class CarTemplate {
public:
    CarTemplate() = delete;

    // Where the car template is registered: the variant stored in the modification record.
    static constexpr std::string_view Folder = "Prefabs";
    static constexpr std::string_view Name = "Car";
    // Wheel object names, front left first.
    static constexpr std::string_view WheelNames[4] = {"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel",
                                                       "RearRightWheel"};

    // The car of the stored variant (read when the template is instantiated).
    static Engine::ObjectTemplate Stored();
    // The car of one variant.
    static Engine::ObjectTemplate ForVariant(CarId variant);
    // Builds the car into root with the tuning.
    static void Build(Engine::GameObject& root, const CarTuning& tuning);
};

}  // namespace Zorvik::Content
