/*
 * Pins the numeric behaviour of Mathf: rounding and integer conversion, clamping and
 * interpolation, angle wrapping, repeating ranges and smooth damping. The table tests loop over
 * rows of inputs with hand-worked results and print the failing input. The damping tests simulate
 * instead: the position returned by one call and the velocity that call updated go into the next,
 * so a caller keeps one velocity variable for each moving value and starts it at rest. Expected
 * values are compared exactly where the rule promises an exact result, and within a tolerance
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Ties go to the even integer, so 2.5 gives 2 while 3.5 gives 4. Always rounding halves up would
// fail the 0.5 and 2.5 rows.
TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    // 2.4999998 and 2.5000002 are the floats right beside 2.5, so only the exact half may be
    // treated as a tie. 0.49999997 is the float just below 0.5: adding 0.5 and flooring would give
    // 1, because the float sum itself rounds up to 1. 8388607.5 is the largest float that still
    // has a fraction; from there on each float is already whole.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, -0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {2.4999998f, 2.0f},
        {2.5000002f, 3.0f},
        {0.49999997f, 0.0f},
        {1.0f, 1.0f},
        {-3.7f, -4.0f},
        {3.2f, 3.0f},
        {8388607.5f, 8388608.0f},
        {16777216.0f, 16777216.0f},
        // The car's flip check rounds to the nearest 1/180 degree: 180 x 180 stays, 179.999 x 180 lands on it.
        {32400.0f, 32400.0f},
        {32399.82f, 32400.0f},
        {32399.5f, 32400.0f},
        {32400.5f, 32400.0f},
    };
    for (const Case& c : cases) {
        // -0.0f equals 0.0f under ==, so the -0.5 row accepts either sign of zero.
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(MathfRounding, ToIntSaturatesAndMapsNanToZero) {
    // 3e9 is above INT_MAX (2147483647), and casting an out-of-range float or a NaN to int is
    // undefined in C++, so the conversion has to handle these inputs before it casts.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    // Floor goes towards minus infinity; a bare cast would cut -0.5 to 0 instead of -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(145.9f), 145);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.9f), 0);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Mathf::Round(std::numeric_limits<float>::quiet_NaN())));
}

TEST(MathfClampAndLerp, FollowTheDocumentedRules) {
    // The bounds are reversed here: 5 is below the minimum of 10, so 10 is returned and the
    // maximum of 1 plays no part.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 1.0f), 10.0f);  // lower bound tested first
    EXPECT_EQ(Mathf::Clamp(0.0f, 10.0f, 1.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    // Lerp limits t to 0..1, so 1.5 stops at 4; LerpUnclamped carries on to 2 + 2 x 1.5 = 5.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // An empty range would divide by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

TEST(MathfAngles, WrapAndTakeTheShortestWay) {
    struct Case {
        float a;
        float b;
        float delta;     // DeltaAngle(a, b)
        float lerpHalf;  // LerpAngle(a, b, 0.5)
        float moveBy10;  // MoveTowardsAngle(a, b, 10)
    };
    // From 350 to 10 the raw difference of -340 wraps to +20, and half of that gives 360, which is
    // not folded back to 0. From 0 to 190 the short way is -170, so a move by 10 goes to -10. From
    // 720 to 5 the gap is only 5, within the step of 10, so MoveTowardsAngle returns the target 5
    // itself, while LerpAngle stays near its start at 722.5.
    const Case cases[] = {
        {10, 30, 20, 20, 20},     {350, 10, 20, 360, 360}, {10, 350, -20, 0, 0},  {0, 180, 180, 90, 10},
        {0, 190, -170, -85, -10}, {720, 5, 5, 722.5f, 5},  {-30, 30, 60, 0, -20}, {0, 3, 3, 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f);
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, 0.5f), c.lerpHalf, 1e-4f);
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.a, c.b, 10.0f), c.moveBy10, 1e-4f);
    }
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 3.0f), 370.0f, 1e-4f);  // t clamped
    EXPECT_EQ(Mathf::MoveTowardsAngle(0, 3, 10), 3.0f);           // lands exactly on the target
}

TEST(MathfRepeatAndPingPong, WrapIntoTheirRanges) {
    struct Case {
        float t;
        float repeat3;
        float pingPong3;
    };
    // Repeat excludes its length (3 gives 0) while PingPong reaches it (3 gives 3). PingPong has a
    // period of twice the length: -1 wraps to 5 within 0..6, and 3 - |5 - 3| = 1.
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 1}, {3, 0, 3}, {4, 1, 2}, {5.5f, 2.5f, 0.5f}, {6, 0, 0}, {7, 1, 1}, {-1, 2, 1}, {-4, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, 3.0f), c.repeat3, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, 3.0f), c.pingPong3, 1e-5f) << c.t;
    }
    EXPECT_NEAR(Mathf::Repeat(370.0f, 360.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Repeat(-10.0f, 360.0f), 350.0f, 1e-4f);
}

// Runs SmoothDamp for a while and records whether it ever stepped past the target.
struct DampRun {
    float position;
    float velocity;
    bool overshot;
    float largestStep;
};

DampRun RunSmoothDamp(float from, float to, float smoothTime, float maxSpeed, float dt, int steps) {
    DampRun run{from, 0.0f, false, 0.0f};
    for (int i = 0; i < steps; ++i) {
        const float before = run.position;
        run.position = Mathf::SmoothDamp(run.position, to, run.velocity, smoothTime, maxSpeed, dt);
        run.largestStep = std::fmax(run.largestStep, std::fabs(run.position - before));
        // The product is positive only beyond the target in the direction of travel. From 10 to 0,
        // a position of -0.1 gives -10 x -0.1 = 1, while stopping exactly on the target gives 0.
        // The flag is never cleared, so a brief overshoot still counts.
        if ((to - from) * (run.position - to) > 0.0f) run.overshot = true;
    }
    return run;
}

TEST(MathfSmoothDamp, ReachesTheTargetWithoutOvershoot) {
    struct Case {
        float from;
        float to;
        float smoothTime;
        float dt;
    };
    const Case cases[] = {
        {0, 10, 0.3f, 0.02f}, {10, 0, 0.3f, 0.02f}, {0, 10, 0.1f, 0.5f},  // large steps
        {-5, 5, 0.0f, 0.02f},                                             // smoothTime floored
        {3, 3, 0.2f, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " T " << c.smoothTime << " dt " << c.dt);
        // An infinite maxSpeed removes the speed limit, leaving only smoothTime to shape the
        // motion. At 0.02 s a step, 600 steps make 12 s, or 40 times the longest smoothTime in the
        // table.
        const DampRun run = RunSmoothDamp(c.from, c.to, c.smoothTime, Mathf::Infinity, c.dt, 600);
        EXPECT_FALSE(run.overshot);
        EXPECT_NEAR(run.position, c.to, 1e-3f);
        EXPECT_NEAR(run.velocity, 0.0f, 1e-2f);
    }
}

TEST(MathfSmoothDamp, MovesMonotonicallyAndRespectsMaxSpeed) {
    float velocity = 0.0f;
    float position = 0.0f;
    float previous = position;
    for (int i = 0; i < 200; ++i) {
        position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.5f, 20.0f, 0.02f);
        EXPECT_GE(position, previous);
        // At most maxSpeed x dt per step, plus the polynomial's small excess.
        EXPECT_LE(position - previous, 20.0f * 0.02f * 1.01f) << "step " << i;
        previous = position;
    }
    EXPECT_LT(position, 100.0f);  // 200 steps of at most 0.4 cannot cover 100
}

TEST(MathfSmoothDamp, ZeroStepLeavesEverythingAsIs) {
    // A non-zero velocity shows whether a zero step really leaves it alone.
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 3.0f);
    // Already at the target with a zero step (a paused frame): stays there, velocity stays finite.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

// All motion is along x, so the vector's length equals the scalar distance and both versions must
// agree. The gap of 4 is below maxSpeed x smoothTime = 10, so the speed limit does not act here.
TEST(MathfSmoothDamp, VectorVariantFollowsTheScalarOnEachAxisAndStopsAtTheTarget) {
    Vector3 velocity;
    Vector3 position{0, 0, 0};
    const Vector3 target{4, 0, 0};
    float scalarVelocity = 0.0f;
    float scalar = 0.0f;
    for (int i = 0; i < 50; ++i) {
        position = Mathf::SmoothDamp(position, target, velocity, 0.1f, 100.0f, 0.02f);
        scalar = Mathf::SmoothDamp(scalar, 4.0f, scalarVelocity, 0.1f, 100.0f, 0.02f);
        EXPECT_NEAR(position.x, scalar, 1e-4f) << "step " << i;
        EXPECT_LE(position.x, 4.0f);
    }
    EXPECT_NEAR(position.x, 4.0f, 1e-3f);
    // Far away the change is shortened to maxSpeed x smoothTime, so the first step is bounded.
    Vector3 v2;
    // The change of 1000 is cut to 100 x 0.1 = 10, and the step must stay under 100 x 0.02 x 1.01
    // = 2.02.
    const Vector3 first = Mathf::SmoothDamp(Vector3{0, 0, 0}, Vector3{0, 0, 1000}, v2, 0.1f, 100.0f, 0.02f);
    EXPECT_LT(first.z, 100.0f * 0.02f * 1.01f);
    EXPECT_GT(first.z, 0.0f);
}

TEST(MathfSmoothDamp, AngleVariantGoesTheShortWayRound) {
    float velocity = 0.0f;
    float angle = 350.0f;
    // Going up from 350 to 10 is 20 degrees, going down is 340. The angle is fed back unwrapped,
    // so it settles at 370 rather than 10.
    for (int i = 0; i < 300; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(angle, 370.0f, 1e-2f);  // reached 10 degrees through 360
}

TEST(MathfDampedApproach, IsOneSmoothDampStepFromRest) {
    struct Case {
        float current;
        float target;
        float smoothTime;
        float dt;
    };
    const Case cases[] = {
        {1000, 5000, 0.15f, 0.02f}, {7000, 1000, 0.4f, 0.02f}, {0, 1, 0.0f, 0.02f}, {3, 3, 0.1f, 0.02f}};
    for (const Case& c : cases) {
        // Reset for each row, because DampedApproach takes no velocity and matches only a step
        // that starts at rest.
        float velocity = 0.0f;
        const float expected = Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, Mathf::Infinity, c.dt);
        // The tolerance grows with the gap, 0.4 for 1000 to 5000; the small constant keeps it
        // above zero when current equals target.
        EXPECT_NEAR(Mathf::DampedApproach(c.current, c.target, c.smoothTime, c.dt), expected,
                    1e-4f * std::fabs(c.target - c.current) + 1e-6f);
    }
    // With the engine's defaults (0.15 s, 0.02 s step) the rpm covers about 3 % of the gap per step.
    const float covered = (Mathf::DampedApproach(1000, 2000, 0.15f, 0.02f) - 1000.0f) / 1000.0f;
    EXPECT_NEAR(covered, 0.0295f, 0.001f);
}

}  // namespace
}  // namespace Engine
