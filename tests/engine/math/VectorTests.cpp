/*
 * Checks the vector types against small hand-worked examples, mostly 3-4-5 triangles whose lengths
 * come out whole. Besides plain arithmetic it fixes the axis and sign conventions that callers
 * depend on, and the results for degenerate input such as zero vectors and fractions outside 0..1.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
namespace {

TEST(Vector3, MeasuresAndProjects) {
    const Vector3 a{3, 4, 0};
    EXPECT_FLOAT_EQ(a.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(a, Vector3{3, 4, 12}), 12.0f);
    EXPECT_EQ(a.Normalized(), (Vector3{0.6f, 0.8f, 0}));
    // A length of 1e-6 counts as zero, so the result is the zero vector rather than a direction
    // made from rounding noise.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::Dot(a, Vector3{1, 1, 1}), 7.0f);
    // Up x Forward = Right fixes both the axis convention and the argument order; swapping the
    // arguments would give the opposite vector.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Scale(a, Vector3{2, -1, 5}), (Vector3{6, -4, 0}));
    // The normal need not have unit length: the dot product 4 over the squared length 4 removes
    // exactly one (0, 2, 0).
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{1, 2, 3}, Vector3{0, 2, 0}), (Vector3{1, 0, 3}));
    // A zero normal defines no plane, so the vector comes back unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{1, 2, 3}, Vector3::Zero()), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), a, 2.0f), a);
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), a, 0.5f), (Vector3{1.5f, 2, 0}));
}

TEST(Vector3, AnglesAndClamping) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float angle;        // unsigned
        float signedAngle;  // about axis
    };
    // Reversing the axis reverses the sign. Opposite vectors have no shorter side and give +180,
    // and a zero vector gives 0.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90, 90},    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 90, -90},
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 90, -90},  {{0, 0, 1}, {0, 0, 2}, {0, 1, 0}, 0, 0},
        {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, 180, 180}, {{1, 1, 0}, {1, 0, 0}, {0, 0, 1}, 45, -45},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
    // Length 50 is scaled by 0.1 to reach 5; the next check, already shorter than its limit, is
    // left alone.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 30, 40}, 5.0f), (Vector3{0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 3, 4}, 10.0f), (Vector3{0, 3, 4}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3{0, 0, 10}, 4.0f), (Vector3{0, 0, 4}));
    // Only 3 remain of a step of 4, so it lands on the target instead of passing it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3{0, 0, 3}, 4.0f), (Vector3{0, 0, 3}));
}

TEST(Vector2, MeasuresAndInterpolates) {
    const Vector2 a{3, 4};
    EXPECT_FLOAT_EQ(a.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(a, Vector2{0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(a, Vector2{2, -1}), 2.0f);
    EXPECT_EQ(a.Normalized(), (Vector2{0.6f, 0.8f}));
    EXPECT_EQ((Vector2{0, 0}).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), a, 0.5f), (Vector2{1.5f, 2}));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), a, -3.0f), Vector2::Zero());
}

}  // namespace
}  // namespace Engine
