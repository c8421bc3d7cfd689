/*
 * Checks curve evaluation between and beyond keys, the ready-made curve shapes, and the tangents
 * worked out for keys that are given none. Expected values come from the cubic Hermite formula or
 * from slopes between neighbouring keys. Keys stay sorted by time, and adding or removing one
 * changes the computed tangents of its neighbours. Outside its keys a curve holds the value of the
 * nearest end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace Engine {
namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, float tolerance) {
    // A tolerance of 0 demands the exact value. The time is added to the message because all
    // samples share this one check.
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, tolerance) << "at " << s.time;
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single({Keyframe(2.0f, 7.0f)});
    ExpectSamples(single, {{-100, 7}, {2, 7}, {100, 7}}, 0.0f);
    // With no neighbour to take a slope from, the tangent is filled in as 0.
    EXPECT_EQ(*single[0].inTangent, 0.0f);
}

TEST(AnimationCurve, HelpersTable) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10),
                  {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 7.5f}, {2, 10}, {3, 10}}, 1e-5f);
    // Flat ends: h01 = 3s^2 - 2s^3 scaled to 0..4.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 4),
                  {{-1, 0}, {0, 0}, {0.25f, 0.625f}, {0.5f, 2}, {0.75f, 3.375f}, {1, 4}, {9, 4}}, 1e-5f);
    ExpectSamples(AnimationCurve::Constant(0, 1, 3), {{-1, 3}, {0.5f, 3}, {2, 3}}, 0.0f);
    // Start and end share one time, so no slope exists; the first value, 5, holds everywhere.
    ExpectSamples(AnimationCurve::Linear(1, 5, 1, 9), {{0, 5}, {1, 5}, {2, 5}}, 0.0f);
}

TEST(AnimationCurve, HermiteWithGivenTangents) {
    // Value 0 -> 1 over 0..2 with out-slope 2 and in-slope -1:
    // v(s) = h10*2*2 + h01*1 + h11*2*(-1), s = t/2.
    const AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    // Tangents are scaled by the segment length of 2, giving 2 * 2 = 4 and -1 * 2 = -2. At t = 1,
    // s is 0.5 and the value is 0.125 * 4 + 0.5 + 2 * 0.125 = 1.25.
    auto expected = [](float t) {
        const float s = t / 2.0f;
        const float h10 = s * s * s - 2 * s * s + s;
        const float h01 = -2 * s * s * s + 3 * s * s;
        const float h11 = s * s * s - s * s;
        return h10 * 4.0f + h01 - 2.0f * h11;
    };
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(curve.Evaluate(t), expected(t), 1e-5f) << t;
    // The slope leaving the first key is the given out-tangent.
    EXPECT_NEAR((curve.Evaluate(1e-3f) - curve.Evaluate(0)) / 1e-3f, 2.0f, 1e-2f);
}

TEST(AnimationCurve, SmoothTangentsFromNeighbours) {
    // The engine torque curve: (0, 0), (4500, 250), (7000, 250 / 1.5), keys given out of order.
    const AnimationCurve torque({Keyframe(7000, 250.0f / 1.5f), Keyframe(0, 0), Keyframe(4500, 250)});
    ASSERT_EQ(torque.Length(), 3);
    EXPECT_EQ(torque[0].time, 0.0f);
    EXPECT_EQ(torque[2].time, 7000.0f);
    // An end key takes the slope of its only segment; an inner key takes the mean of both sides.
    // Here the slopes are about 0.0556 and -0.0333, so the middle tangent is about 0.0111.
    const float slopeUp = 250.0f / 4500.0f;
    const float slopeDown = (250.0f / 1.5f - 250.0f) / 2500.0f;
    EXPECT_NEAR(*torque[0].outTangent, slopeUp, 1e-7f);
    EXPECT_NEAR(*torque[1].inTangent, 0.5f * (slopeUp + slopeDown), 1e-7f);
    EXPECT_NEAR(*torque[1].outTangent, 0.5f * (slopeUp + slopeDown), 1e-7f);
    EXPECT_NEAR(*torque[2].inTangent, slopeDown, 1e-7f);
    ExpectSamples(torque, {{-10, 0}, {0, 0}, {4500, 250}, {7000, 250.0f / 1.5f}, {9000, 250.0f / 1.5f}}, 1e-3f);
    // Smooth through the middle key: both sides meet with the same slope.
    const float left = (torque.Evaluate(4500) - torque.Evaluate(4499)) / 1.0f;
    const float right = (torque.Evaluate(4501) - torque.Evaluate(4500)) / 1.0f;
    EXPECT_NEAR(left, right, 1e-3f);
    // Between the keys the values lie inside a sensible band.
    for (float rpm = 100; rpm < 7000; rpm += 250) {
        // The curve rises above its highest key, as the tangent there is still positive, but must
        // stay below 270.
        EXPECT_GT(torque.Evaluate(rpm), 0.0f) << rpm;
        EXPECT_LT(torque.Evaluate(rpm), 270.0f) << rpm;
    }
}

TEST(AnimationCurve, AddAndRemoveKeysKeepOrderAndRecomputeSmoothTangents) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 2), 1);
    // Inserted between the two others, so it takes index 1 and moves the key at time 2 to index 2.
    EXPECT_EQ(curve.AddKey(1, 3), 1);
    EXPECT_EQ(curve.AddKey(1, 9), -1);  // a key already sits there
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].value, 3.0f);
    EXPECT_NEAR(*curve[0].outTangent, 3.0f, 1e-6f);
    // The mean of the slope 3 before the key and (2 - 3) / 1 = -1 after it, which is 1.
    EXPECT_NEAR(*curve[1].outTangent, 0.5f * (3.0f - 1.0f), 1e-6f);
    // With the middle key gone, the rest lie on a line of slope 1, and the tangents must follow.
    curve.RemoveKey(1);
    EXPECT_NEAR(*curve[0].outTangent, 1.0f, 1e-6f);
    ExpectSamples(curve, {{0.5f, 0.5f}, {1.5f, 1.5f}}, 1e-5f);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

TEST(AnimationCurve, InfiniteTangentMakesAStepAndEqualTimesDoNotDivideByZero) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent on the segment holds the first value up to, but not including, the next
    // key.
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    ExpectSamples(step, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 5}}, 0.0f);
    // The two keys at time 1 form a segment of zero length, which evaluation must not divide by.
    const AnimationCurve jump({Keyframe(0, 0), Keyframe(1, 1), Keyframe(1, 3), Keyframe(2, 3)});
    for (float t : {0.5f, 1.0f, 1.5f}) EXPECT_TRUE(std::isfinite(jump.Evaluate(t))) << t;
    EXPECT_EQ(jump.Evaluate(1.0f), 3.0f);  // the later of two keys at one time wins from there on
}

}  // namespace
}  // namespace Engine
