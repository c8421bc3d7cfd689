// The least time a stage's course can be driven in: the shortest way from the start past every
// cone's pass line to the finish gate, at better than the fastest car's top speed. It errs low,
// so that no run that was really driven falls below it.
#pragma once

#include <cstdint>
#include <vector>

namespace Zorvik::Rules {

// A place on the ground plane and the heading of its object.
struct GroundPose {
    double x = 0.0;           // world x (m)
    double z = 0.0;           // world z (m)
    double yawDegrees = 0.0;  // rotation about the up axis (degrees)
};

class CourseBound {
public:
    static constexpr double kTopSpeedKmh = 145.0;  // the fastest car's top speed (km/h)
    // Head room over the top speed for bumps, a push off a wall and the motor cut-off's lag.
    static constexpr double kSpeedMargin = 1.5;
    // How far from a line the car's reference point may be while its body already touches it (m).
    static constexpr double kCarReach = 3.0;
    static constexpr double kFinishGateForward = 3.5;    // gate ahead of the finish pose (m)
    static constexpr double kFinishGateHalfWidth = 6.0;  // gate posts either side of its centre (m)

    // A lower bound of the distance driven from start to finish (m). Each cone's pass line runs
    // from the cone to its left without end; the finish gate is a segment across the finish pose.
    static double ShortestDistance(const GroundPose& start, const std::vector<GroundPose>& cones,
                                   const GroundPose& finish);
    // The least raw time (ms) for that distance.
    static std::int64_t LeastMilliseconds(double distance);
};

}  // namespace Zorvik::Rules
