// Scene-wide lighting and atmosphere: the ambient light, the sky gradient behind everything and
// distance fog that blends far objects into the horizon.
#pragma once

#include "engine/math/Color.h"

namespace Engine {

struct RenderSettings {
    Color ambientLight{0.42f, 0.46f, 0.52f};        // light from every direction (added to the sun's)
    Color skyTopColor{0.30f, 0.55f, 0.90f};         // sky straight up
    Color skyHorizonColor{0.78f, 0.87f, 0.96f};     // sky at the horizon
    Color groundHorizonColor{0.55f, 0.60f, 0.58f};  // below the horizon, beyond the ground
    bool fog = true;
    Color fogColor{0.78f, 0.87f, 0.96f};
    float fogStart = 120.0f;  // fog begins (m from the camera)
    float fogEnd = 600.0f;    // everything beyond is fog colour (m)
};

}  // namespace Engine
