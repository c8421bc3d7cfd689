// Device facts a desktop cannot measure, kept as settings: the simulated accelerometer and
// whether a gyroscope exists.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct InputSettings {
    // Reading of the simulated accelerometer (g): x along the screen's width, y along its height,
    // z through the screen (-1 lying flat, screen up; 0 standing upright).
    Vector3 acceleration{0.0f, 0.0f, 0.0f};
    bool gyroscopeSupported = false;  // desktops have none
};

}  // namespace Engine
