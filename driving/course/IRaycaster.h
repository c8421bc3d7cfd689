// The pass test of the next cone: a ray along the cone's pass line against the given layers.
#pragma once

#include <cstdint>

namespace Zorvik::Core {

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // True when the car has just crossed the line in the cone's required direction.
    virtual bool SetRaycast(std::uint32_t layerMask, float distance) = 0;
    // The last test found the line clear of the car, so the next entry counts.
    virtual bool isRayCasting() const = 0;
};

}  // namespace Zorvik::Core
