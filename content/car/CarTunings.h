// The tuning of each car variant.
#pragma once

#include "content/car/CarTuning.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

class CarTunings {
public:
    CarTunings() = delete;
    // The variant's set-up; an unknown id gets the first variant's.
    static const CarTuning& For(CarId variant);
};

}  // namespace Zorvik::Content
