// The guide arrow above a moving object (the car): points at the next cone's road guide, or at
// the finish gate once the cones are passed, and follows its parent at a fixed height.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Core {

class ArrowController : public Engine::Behaviour {
public:
    static constexpr float modelYaw = 90.0f;  // the arrow model points along its right axis (degrees)

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 fixedPosition;  // own world position at start (m)
};

}  // namespace Zorvik::Core
