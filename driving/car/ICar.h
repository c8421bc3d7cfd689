// A car variant as the garage and the car model loader see it: its id and display name.
#pragma once

#include <string>

#include "localdata/CarId.h"

namespace Zorvik::Car {

class ICar {
public:
    virtual ~ICar() = default;
    virtual CarId CarID() const = 0;
    // Display name; empty for an id without one.
    virtual const std::string& CarName() const = 0;
};

}  // namespace Zorvik::Car
