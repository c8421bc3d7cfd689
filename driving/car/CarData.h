// A car variant's id with its display name.
#pragma once

#include <string>
#include <string_view>

#include "driving/car/ICar.h"

namespace Zorvik::Car {

class CarData : public ICar {
public:
    explicit CarData(CarId carId);

    CarId CarID() const override { return carID; }
    const std::string& CarName() const override { return carName; }

    // The variant's value name ("QuenXR"), which also names its model and paint folder; empty
    // for a value outside the enumeration.
    static std::string_view IdName(CarId carId);
    // "Quen XR", "Quen Lumo", "Quen Tovanel"; empty for any other value.
    static std::string_view DisplayName(CarId carId);

    CarId carID;          // the variant
    std::string carName;  // its display name
};

}  // namespace Zorvik::Car
