// The follow camera's views.
#pragma once

namespace Zorvik {

enum class CameraType : int {
    Chase = 0,  // behind and above the car, smoothed
    Hood = 1,   // fixed on the car
    Bird = 2,   // high behind, looking at the car's look-at point
};

// The view choices of the settings' dropdown ("Medium" is the chase view, "Rendah" the hood).
enum class CameraHeightType : int {
    Medium = 0,
    Rendah = 1,
};

}  // namespace Zorvik
