// Every transparent wall of one runtime, from its making to its end, so that the follow camera
// can tell without a ray that no wall stands between it and the car.
#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace Zorvik::Core {

class TransparentWall;

class TransparentWalls : public Engine::RuntimeModule {
public:
    explicit TransparentWalls(Engine::Runtime&) {}

    const std::vector<TransparentWall*>& All() const { return walls_; }
    void Add(TransparentWall& wall) { walls_.push_back(&wall); }
    void Remove(const TransparentWall& wall);

private:
    std::vector<TransparentWall*> walls_;  // alive; each removes itself as it ends
};

}  // namespace Zorvik::Core
