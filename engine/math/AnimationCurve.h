// A keyed curve: cubic Hermite between keys, clamped to the first and last key outside them.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order (kept sorted by time). A key without a given tangent gets a smooth one:
    // the mean of the slopes to its two neighbours, or the slope to its only neighbour at an end.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // S-shaped ease with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at time; 0 for a curve without keys. An infinite tangent makes a step (the left
    // key's value holds until the next key).
    float Evaluate(float time) const;

    // Adds a key with smooth tangents; returns its index, or -1 when a key already sits at time.
    int AddKey(float time, float value);
    // Adds a key (tangents as given or smooth); returns its index, or -1 when one sits at its time.
    int AddKey(Keyframe key);
    void RemoveKey(int index);  // index must be valid

    int Length() const { return static_cast<int>(keys_.size()); }
    // The keys in time order, with every tangent filled in.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<size_t>(index)); }

private:
    void Sort();
    void ComputeSmoothTangents();

    std::vector<Keyframe> keys_;   // sorted by time, tangents resolved
    std::vector<bool> smoothIn_;   // per key: in-tangent was not given, recomputed on change
    std::vector<bool> smoothOut_;  // per key: out-tangent was not given, recomputed on change
};

}  // namespace Engine
