// Role of the course objects that cost time when the car hits them: cones, walls and monuments,
// 5 s per hit and at most one hit per object and second.
#pragma once

namespace Zorvik::Core {

class IHittable {
public:
    virtual ~IHittable() = default;
    // Seconds a hit costs.
    virtual int Point() const = 0;
    virtual void OnHit() = 0;
};

}  // namespace Zorvik::Core
