/*
 * Fills the resource registry with what the player's car is built from: the drivable car, one
 * visual model per variant, the crash sound and the paints. What goes in for the car and its
 * models are recipes that run when an object is made, so registering them builds no car.
 */
#include "content/car/CarContent.h"

#include <memory>
#include <string>

#include "content/car/CarModelTemplate.h"
#include "content/car/CarPaints.h"
#include "content/car/CarSounds.h"
#include "content/car/CarTemplate.h"
#include "driving/car/CarData.h"
#include "driving/car/CarPath.h"
#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Content {

void CarContent::Register(Engine::ResourceRegistry& resources) {
    using Engine::ObjectTemplate;
    using Engine::ResourceRegistry;
    resources.Register<ObjectTemplate>(ResourceRegistry::Join(CarTemplate::Folder, CarTemplate::Name),
                                       std::make_shared<ObjectTemplate>(CarTemplate::Stored()));
    // Each variant's key ends in its id name, so a new variant has to join this list as well as
    // the one in CarPaints::Register.
    for (CarId variant : {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel}) {
        resources.Register<ObjectTemplate>(
            ResourceRegistry::Join(Car::CarPath::Modification::CarModel, Car::CarData::IdName(variant)),
            std::make_shared<ObjectTemplate>(CarModelTemplate::ForVariant(variant)));
    }
    resources.Register<ObjectTemplate>(ResourceRegistry::Join(CarSounds::CrashFolder, CarSounds::CrashName),
                                       std::make_shared<ObjectTemplate>(CarSounds::CrashTemplate()));
    CarPaints::Register(resources);
}

}  // namespace Zorvik::Content
