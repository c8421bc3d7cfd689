// Scalar helpers with the exact conventions the game relies on.
#pragma once

#include <cmath>
#include <limits>

#include "engine/math/Vector3.h"

namespace Engine::Mathf {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();  // "no limit" for maxSpeed

// Tests the lower bound first, so Clamp(v, lo, hi) with lo > hi yields lo when v < lo.
constexpr float Clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
constexpr int Clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Interpolation with t clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Rounding to the nearest whole number; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float v);
// Round() as an int; NaN gives 0 and values beyond the int range saturate.
int RoundToInt(float v);
int FloorToInt(float v);  // saturating like RoundToInt
int CeilToInt(float v);   // saturating like RoundToInt

// t wrapped into 0..length (length > 0): Repeat(370, 360) = 10, Repeat(-10, 360) = 350.
float Repeat(float t, float length);
// t bounced between 0 and length: 0, 1, ..., length, ..., 1, 0, ...
float PingPong(float t, float length);
// Shortest signed difference from current to target (degrees, -180..180).
float DeltaAngle(float current, float target);
// Lerp along the shortest way round (degrees), t clamped to 0..1.
float LerpAngle(float a, float b, float t);
// MoveTowards along the shortest way round (degrees); lands exactly on target when close enough.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped smoothing toward target. currentVelocity (units/s) is carried between calls;
// smoothTime (s, at least 0.0001) is roughly the time to reach the target; the step never moves
// faster than maxSpeed (units/s) and never passes the target (it lands on it with zero velocity).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime);
// SmoothDamp for angles (degrees), going the shortest way round.
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);
// One SmoothDamp step from rest with no speed limit and no velocity kept: with x = 2 dt / T,
// target + (current - target) (1 + x) / (1 + x + 0.48 x^2 + 0.235 x^3). T (s) is at least 0.0001.
float DampedApproach(float current, float target, float smoothTime, float deltaTime);

}  // namespace Engine::Mathf
