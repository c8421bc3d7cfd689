// Execution orders of the scene parts whose start steps depend on each other: the restart hub
// first, then the run controller (it builds the course and the car), the start sequencer and the
// course builder, the cone manager last of them. Everything else keeps the default 0.
#pragma once

namespace Zorvik::Core {

class RunOrder {
public:
    RunOrder() = delete;

    static constexpr int ResetHub = -500;
    static constexpr int RunController = -400;
    static constexpr int StartSequencer = -300;
    static constexpr int CourseBuilder = -200;
    static constexpr int ConeManager = -100;
};

}  // namespace Zorvik::Core
