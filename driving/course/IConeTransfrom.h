// A placed cone as the cone manager drives it: its placement, its axes as last placed, and
// switching it on at a placement or off.
#pragma once

#include "engine/math/Vector3.h"
#include "localdata/stage/IConeData.h"

namespace Zorvik::Core {

class IConeTransfrom : public Stage::IConeData {
public:
    virtual Engine::Vector3 startTransformForward() const = 0;  // unit forward axis
    virtual Engine::Vector3 startTransformRight() const = 0;    // unit right axis
    // Takes the placement and side of coneData and resets the cone there.
    virtual void EnableObj(const Stage::IConeData& coneData) = 0;
    virtual void DisableObj() = 0;
};

}  // namespace Zorvik::Core
