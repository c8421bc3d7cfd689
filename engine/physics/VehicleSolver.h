// Integrates the wheel spin and tyre forces of one vehicle body across one fixed step in
// sub-steps. Each sub-step every grounded tyre takes the force its friction curves give for its
// current slips (combined slip shares one grip budget by the similarity method), limited so that
// no contact is pushed past standing still even when all tyres push at once, and then the contact
// velocities of all tyres are updated through the body together. The limit makes it stable at any
// sub-step count: one sub-step rests and rolls as calmly as a thousand.
#pragma once

#include <span>

#include "engine/physics/TyreContact.h"
#include "engine/physics/VehicleBodyState.h"

namespace Engine {

class VehicleSolver {
public:
    // Wheels beyond this many touching the ground push with their suspension only.
    static constexpr int kMaxGroundedWheels = 8;
    // Ground speed below which slips are measured against this speed instead (m/s).
    static constexpr float kSlipSpeedFloor = 0.5f;
    // Largest ratio of sideways speed to forward speed whose slip angle takes the short arctangent.
    static constexpr float kShortAtanRange = 0.15f;

    // Which sub-step loop runs: four grounded wheels normally take the SIMD loop, with 256-bit
    // lanes where the CPU has them; FourLanes keeps them on its 128-bit form, Generic on the loop
    // every other count takes (to check one against another).
    enum class Path { Fastest, FourLanes, Generic };

    // Whether Fastest runs four wheels with 256-bit lanes on this CPU (same results either way).
    static bool WideLanes();

    // The slip angle (rad) the sub-step loop measures for a sideways speed y >= 0 over a forward
    // speed x > 0, by its arctangent polynomials: within 1e-6 rad of atan(y / x) while
    // y <= kShortAtanRange × x, within 1e-5 rad beyond.
    static float SlipAngle(float y, float x);

    // Fills every contact's impulses, slips and spin for a step of dt seconds in substeps parts.
    static void Solve(const VehicleBodyState& body, std::span<TyreContact> wheels, float dt, int substeps,
                      Path path = Path::Fastest);
};

}  // namespace Engine
