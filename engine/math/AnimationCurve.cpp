/*
 * Stores keys sorted by time and interpolates between the two around the requested time. Two flag
 * lists run parallel to the keys and remember which tangents were left open. Construction, AddKey
 * and RemoveKey each finish by recomputing those tangents, so Evaluate can read them without
 * checking that they are set.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

// The constructor accepts keys that share a time; the slope between them counts as flat instead of
// dividing by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    smoothIn_.resize(keys_.size());
    smoothOut_.resize(keys_.size());
    // The flags must be taken before ComputeSmoothTangents fills the gaps, because afterwards a
    // computed tangent looks the same as a given one.
    for (size_t i = 0; i < keys_.size(); ++i) {
        smoothIn_[i] = !keys_[i].inTangent.has_value();
        smoothOut_[i] = !keys_[i].outTangent.has_value();
    }
    Sort();
    ComputeSmoothTangents();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both comparisons below, and upper_bound would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after time; the one before it is at or before time, so dt > 0.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float out0 = *k0.outTangent;
    const float in1 = *k1.inTangent;
    if (!std::isfinite(out0) || !std::isfinite(in1)) return k0.value;
    // Tangents are per unit of time while s runs 0..1, hence the factor dt. Keys (0, 0) and (2, 4)
    // with flat tangents give s = 0.5 and value 2 at time 1.
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * out0 + h01 * k1.value + h11 * dt * in1;
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(Keyframe key) {
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // The index is taken before the insertion, which invalidates the iterator; the flags go in at
    // the same place to stay aligned with the keys.
    const auto index = at - keys_.begin();
    smoothIn_.insert(smoothIn_.begin() + index, !key.inTangent.has_value());
    smoothOut_.insert(smoothOut_.begin() + index, !key.outTangent.has_value());
    keys_.insert(at, key);
    ComputeSmoothTangents();
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) throw std::out_of_range("AnimationCurve::RemoveKey: no such key");
    keys_.erase(keys_.begin() + index);
    smoothIn_.erase(smoothIn_.begin() + index);
    smoothOut_.erase(smoothOut_.begin() + index);
    ComputeSmoothTangents();
}

void AnimationCurve::Sort() {
    std::vector<size_t> order(keys_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts positions rather than keys so the flags can follow: times 2, 0, 1 give the order 1, 2,
    // 0. Being stable, it keeps keys with equal times in the order given.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys_[a].time < keys_[b].time; });
    std::vector<Keyframe> keys;
    std::vector<bool> smoothIn;
    std::vector<bool> smoothOut;
    for (size_t i : order) {
        keys.push_back(keys_[i]);
        smoothIn.push_back(smoothIn_[i]);
        smoothOut.push_back(smoothOut_[i]);
    }
    keys_ = std::move(keys);
    smoothIn_ = std::move(smoothIn);
    smoothOut_ = std::move(smoothOut);
}

void AnimationCurve::ComputeSmoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0.0f;
        if (n >= 2) {
            if (i == 0) {
                slope = Slope(keys_[0], keys_[1]);
            } else if (i == n - 1) {
                slope = Slope(keys_[n - 2], keys_[n - 1]);
            } else {
                // Both slopes weigh the same whatever the spacing: keys (0, 0), (1, 2), (3, 2)
                // have slopes 2 and 0, so the middle tangent is 1.
                slope = 0.5f * (Slope(keys_[i - 1], keys_[i]) + Slope(keys_[i], keys_[i + 1]));
            }
        }
        if (smoothIn_[i]) keys_[i].inTangent = slope;
        if (smoothOut_[i]) keys_[i].outTangent = slope;
    }
}

}  // namespace Engine
