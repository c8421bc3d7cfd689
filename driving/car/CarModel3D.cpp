/*
 * Loads a model template by joining the stored folder with the variant's id name, so templates
 * must be named exactly as CarData::IdName spells them.
 */
#include "driving/car/CarModel3D.h"

#include <utility>

#include "driving/car/CarData.h"
#include "framework/utility/ResourceManager.h"

namespace Zorvik::Car {

CarModel3D::CarModel3D(std::string path_, const ICar& car)
    : CarID(car.CarID()), CarName(car.CarName()), path(std::move(path_)) {}

std::shared_ptr<Engine::ObjectTemplate> CarModel3D::CarModelObj(CarId carId) {
    // Only the id follows the request; CarName stays that of the constructor's car.
    CarID = carId;
    using Quillfen::Utility::ResourceManager;
    return ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource, path,
                                                         CarData::IdName(carId));
}

}  // namespace Zorvik::Car
