// Loads a car variant's model template from a resource folder.
#pragma once

#include <memory>
#include <string>

#include "driving/car/ICar.h"
#include "driving/car/ICarModel.h"

namespace Zorvik::Car {

class CarModel3D : public ICarModel {
public:
    // Copies the car's id and name.
    CarModel3D(std::string path, const ICar& car);

    // Remembers the id and returns the template named after it from the folder.
    std::shared_ptr<Engine::ObjectTemplate> CarModelObj(CarId carId) override;

    CarId CarID;          // the variant last asked for
    std::string CarName;  // display name of the car it was made from
    std::string path;     // resource folder of the model templates
};

}  // namespace Zorvik::Car
