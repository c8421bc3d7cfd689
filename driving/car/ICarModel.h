// Loads the model template of a car variant.
#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "localdata/CarId.h"

namespace Zorvik::Car {

class ICarModel {
public:
    virtual ~ICarModel() = default;
    // The variant's model template; null when there is none.
    virtual std::shared_ptr<Engine::ObjectTemplate> CarModelObj(CarId carId) = 0;
};

}  // namespace Zorvik::Car
