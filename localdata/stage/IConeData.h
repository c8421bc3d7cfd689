// Placement of one cone: where it stands and on which side the car must pass it.
#pragma once

#include "engine/math/Vector3.h"

namespace Zorvik::Stage {

class IConeData {
public:
    virtual ~IConeData() = default;
    virtual Engine::Vector3 position() const = 0;  // world position (m)
    virtual Engine::Vector3 rotation() const = 0;  // Euler angles (degrees)
    // Which side the car must pass the cone on (the cone's pass test reads it).
    virtual bool IsClockwise() const = 0;
};

}  // namespace Zorvik::Stage
