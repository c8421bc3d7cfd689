/*
 * Turns real time into whole mixer frames and carries the fraction over: 4.8 frames due advance 4
 * and leave 0.8.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

namespace Engine {

void NullAudioDevice::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    owed_ += static_cast<double>(seconds) * mixer_.OutputFrequency();
    const double whole = std::floor(owed_);
    owed_ -= whole;
    mixer_.Advance(static_cast<std::size_t>(whole));
}

}  // namespace Engine
