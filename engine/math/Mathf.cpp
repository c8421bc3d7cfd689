/*
 * Implements rounding, wrapping, angle and smoothing helpers. The angle functions reduce to
 * DeltaAngle, which rests on Repeat, and add the difference without wrapping again, so their
 * results can leave 0..360. The smoothing functions keep no state of their own: the velocity lives
 * with the caller and must be passed back on the next step.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace Engine::Mathf {
namespace {

constexpr float kMinSmoothTime = 0.0001f;  // (s)

// Conversion of a whole-valued float to int without undefined behaviour.
int SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // 2147483648 is 2^31, the first float beyond INT_MAX; the largest float below it, 2147483520,
    // still fits.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

// The polynomial stand-in for exp(-x) used by the smoothing.
float DecayFactor(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }

}  // namespace

float Round(float v) {
    if (!std::isfinite(v)) return v;
    const float lower = std::floor(v);
    const float fraction = v - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    // A tie goes to the even side: -2.5 has lower = -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float v) { return SaturateToInt(Round(v)); }
int FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

// The clamp absorbs rounding, and length itself can come out: -1e-9 with length 360 becomes 360.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, so the way is -20; an exact half turn stays
    // +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = DecayFactor(omega * deltaTime);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Speed is limited by shortening the distance: at maxSpeed 10 and smoothTime 0.5 a target 20
    // away is treated as 5 away.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // From 0 to 10 at rest with smoothTime 1 and deltaTime 0.5: omega 2, change -10, temp -10,
    // decay about 0.368, so output is about 2.63 and velocity about 7.37.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target. Landing on it stops the motion (also for a zero step, where the
    // velocity must not become 0/0).
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = DecayFactor(omega * deltaTime);
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrLength = change.SqrMagnitude();
    // Limits the length, not each component, so the direction is kept.
    if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;
    target = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the step went beyond the target as seen from the start.
    if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Vector3::Zero();
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // From 350 to 10 this smooths toward 370, so the motion does not turn back through 180.
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float DampedApproach(float current, float target, float smoothTime, float deltaTime) {
    const float x = 2.0f * deltaTime / std::max(kMinSmoothTime, smoothTime);
    // At x = 1 about 74% of the distance is left (2 / 2.715).
    return target + (current - target) * (1.0f + x) * DecayFactor(x);
}

}  // namespace Engine::Mathf
