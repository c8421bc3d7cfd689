/*
 * Spaces frames by adding one period to the previous deadline, not to the wake-up time, so late
 * wake-ups don't add up.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace Engine {

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previousDeadline, Clock::time_point now,
                                                       int fps) {
    if (fps <= 0) return now;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    Clock::time_point next = previousDeadline + period;
    // At 50 fps, after a deadline of 100 ms, a frame at 130 ms keeps 120, but one at 150 ms
    // restarts from 150.
    if (previousDeadline == Clock::time_point{} || next + period < now) next = now;
    return next;
}

void FramePacer::Wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (fps <= 0) {
        deadline_ = {};
        return;
    }
    deadline_ = NextDeadline(deadline_, now, fps);
    std::this_thread::sleep_until(deadline_);
}

}  // namespace Engine
