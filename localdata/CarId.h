// The three variants of the one car model (shared by the garage, the car and the records).
#pragma once

namespace Zorvik {

enum class CarId : int {
    QuenXR = 0,
    QuenLumo = 1,
    QuenTovanel = 2,
};

}  // namespace Zorvik
