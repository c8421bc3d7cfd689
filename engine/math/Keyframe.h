// One key of an AnimationCurve: a value at a time with the slopes on either side of it.
#pragma once

#include <optional>

namespace Engine {

struct Keyframe {
    float time = 0.0f;                // position of the key on the curve's input axis
    float value = 0.0f;               // curve value at time
    std::optional<float> inTangent;   // slope arriving at the key (value per time); empty = smooth
    std::optional<float> outTangent;  // slope leaving the key (value per time); empty = smooth

    constexpr Keyframe() = default;
    // A key whose slopes the curve computes from its neighbours.
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

}  // namespace Engine
