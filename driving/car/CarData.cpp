/*
 * Maps each car variant to two texts: an id name for building resource names and a spaced name for
 * display.
 */
#include "driving/car/CarData.h"

namespace Zorvik::Car {

CarData::CarData(CarId carId) : carID(carId), carName(DisplayName(carId)) {}

std::string_view CarData::IdName(CarId carId) {
    switch (carId) {
        case CarId::QuenXR:
            return "QuenXR";
        case CarId::QuenLumo:
            return "QuenLumo";
        case CarId::QuenTovanel:
            return "QuenTovanel";
    }
    // The switch has no default label, so a compiler can warn when a new variant lacks a case.
    return {};
}

std::string_view CarData::DisplayName(CarId carId) {
    switch (carId) {
        case CarId::QuenXR:
            return "Quen XR";
        case CarId::QuenLumo:
            return "Quen Lumo";
        case CarId::QuenTovanel:
            return "Quen Tovanel";
    }
    return {};
}

}  // namespace Zorvik::Car
