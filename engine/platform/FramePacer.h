// Holds the frame loop to a target frame rate; a loop more than a frame behind starts counting
// again from now instead of rushing to catch up.
#pragma once

#include <chrono>

namespace Engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The moment the frame after one due at `previousDeadline` is due, seen at `now`, for a
    // target of fps frames per second (fps <= 0: no target, the result is now).
    static Clock::time_point NextDeadline(Clock::time_point previousDeadline, Clock::time_point now, int fps);

    // Sleeps until the next frame is due (returns at once without a target).
    void Wait(int fps);

private:
    Clock::time_point deadline_{};  // when the current frame was due
};

}  // namespace Engine
