/*
 * Pins down what Euler angles mean in this engine, how they are read back from a quaternion, and
 * how the other quaternion helpers behave. Tables give angles with axes or read-back values worked
 * out beforehand, and further tests compare Euler with a product of single-axis turns. Rotations
 * are mostly compared by what they do to the axes, because different angles, and quaternions of
 * opposite sign, can stand for the same rotation. The order is fixed: roll, then pitch, then yaw.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

constexpr float kVectorTolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Both rotations turn every axis the same way.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance) {
    // The quaternions q and -q turn vectors alike, so comparing components would reject equal
    // rotations. Three turned axes settle the question.
    ExpectNear(a * Vector3::Forward(), b * Vector3::Forward(), tolerance, "forward");
    ExpectNear(a * Vector3::Up(), b * Vector3::Up(), tolerance, "up");
    ExpectNear(a * Vector3::Right(), b * Vector3::Right(), tolerance, "right");
}

// Difference of two angles (degrees) on the circle, 0..180.
float CircularDistance(float a, float b) {
    // Handles the wrap at 360: 359.999 and 0 differ by 359.999, which becomes 0.001. A plain
    // difference would fail an angle that lands just on the other side of zero.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// One set of angles and where it takes each of the three axes. The order of the fields matters,
// since the table fills them by position.
struct AxesCase {
    Vector3 euler;  // degrees (pitch, yaw, roll)
    Vector3 forward;
    Vector3 up;
    Vector3 right;
};

// Worked by hand in left-handed space (X right, Y up, Z forward): positive yaw turns forward to
// the right, positive pitch tips the nose down, positive roll tips the up axis to the left.
const AxesCase kAxesCases[] = {
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
    {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
    {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},
    {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, 180}, {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
    {{30, 0, 0}, {0, -0.5f, 0.8660254f}, {0, 0.8660254f, 0.5f}, {1, 0, 0}},
    // Order: roll first, then pitch, then yaw.
    {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {{90, 90, 90}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
};

TEST(EulerConvention, AnglesTurnTheAxesAsWorkedByHand) {
    for (const AxesCase& c : kAxesCases) {
        // Adds the angles to any failure message, as the helper alone reports only the name of the
        // axis.
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q * Vector3::Forward(), c.forward, kVectorTolerance, "forward");
        ExpectNear(q * Vector3::Up(), c.up, kVectorTolerance, "up");
        ExpectNear(q * Vector3::Right(), c.right, kVectorTolerance, "right");
    }
}

// Applies the three turns one after another about axes that do not turn along. For (90, 90, 0) the
// up axis goes to (0, 0, 1) by the pitch and then to (1, 0, 0) by the yaw, as in the table above.
TEST(EulerConvention, EqualsRollThenPitchThenYawAboutFixedAxes) {
    const Vector3 triples[] = {{10, 20, 30}, {-45, 135, 60}, {80, -170, 5}, {200, 30, -100}, {33, 333, 3}};
    for (const Vector3& e : triples) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
        const Quaternion q = Quaternion::Euler(e);
        // The fourth vector lies on no axis and is not of unit length, so mixed components and
        // scale are covered too.
        for (const Vector3 v : {Vector3::Forward(), Vector3::Up(), Vector3::Right(), Vector3{0.3f, -2, 1.5f}}) {
            const Vector3 rolled = Quaternion::AngleAxis(e.z, Vector3::Forward()) * v;
            const Vector3 pitched = Quaternion::AngleAxis(e.x, Vector3::Right()) * rolled;
            const Vector3 yawed = Quaternion::AngleAxis(e.y, Vector3::Up()) * pitched;
            ExpectNear(q * v, yawed, 1e-4f, "vector");
        }
    }
}

// Euler is the product of the three turns about the axes to the last bit, zero and negative zero
// angles included (the common case, which skips the library's sine and cosine).
TEST(EulerConvention, IsTheProductOfTheThreeAxisTurnsBitForBit) {
    const Vector3 triples[] = {{0, 0, 0},   {-0.0f, 0, -0.0f}, {0, 37.5f, 0},        {0, -123, 0},        {90, 0, 0},
                               {0, 0, -45}, {-30, 200, 7.25f}, {1e-30f, -1e-30f, 0}, {720, -0.0f, 359.9f}};
    // Compares raw bits because == treats 0 and -0 as equal and would hide a difference in sign.
    const auto bits = [](Quaternion q) {
        return std::array<std::uint32_t, 4>{std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
                                            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
    };
    for (const Vector3& e : triples) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
        // The rightmost factor acts first, so this is roll, pitch, yaw. The grouping matters as
        // well: float products round differently when regrouped, and the test allows no difference
        // at all.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_EQ(bits(Quaternion::Euler(e)), bits(composed));
    }
}

// Angles put in and the angles expected back, which need not be the same: many triples describe
// one rotation, and reading back settles on one of them.
struct ReadBackCase {
    Vector3 euler;     // degrees given to Euler
    Vector3 readBack;  // expected EulerAngles (each 0..360)
};

// Beyond a pitch of 90, the pitch becomes 180 minus itself and yaw and roll gain 180: (180, 30, 0)
// reads (0, 210, 180). At pitch 90 the roll is taken from the yaw, so (90, 30, 20) gives 30 - 20 =
// 10, and (90, 0, 45) gives -45, read as 315. At pitch -90 it is added: 30 + 20 = 50.
const ReadBackCase kReadBackCases[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{10, 20, 30}, {10, 20, 30}},
    {{-10, -20, -30}, {350, 340, 330}},
    {{0, 370, 0}, {0, 10, 0}},
    {{0, -0.001f, 0}, {0, 359.999f, 0}},
    {{45, 270, 315}, {45, 270, 315}},
    // Pitch beyond 90 reads back as the equivalent rotation with pitch inside -90..90.
    {{100, 0, 0}, {80, 180, 180}},
    {{180, 30, 0}, {0, 210, 180}},
    // A car on its roof reads roll 180.
    {{0, 30, 180}, {0, 30, 180}},
    {{0, 0, 179}, {0, 0, 179}},
    // Gimbal lock: at pitch +-90 roll folds into yaw and reads 0.
    {{90, 0, 0}, {90, 0, 0}},
    {{90, 30, 0}, {90, 30, 0}},
    {{90, 30, 20}, {90, 10, 0}},
    {{90, 0, 45}, {90, 315, 0}},
    {{-90, 30, 20}, {270, 50, 0}},
    {{270, 100, 0}, {270, 100, 0}},
};

TEST(EulerConvention, ReadingBackGivesEachAngleIn0To360) {
    for (const ReadBackCase& c : kReadBackCases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 e = q.EulerAngles();
        // The range is half open: 0 may be returned, 360 may not.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_LT(CircularDistance(e.x, c.readBack.x), 2e-3f) << "pitch " << e.x;
        EXPECT_LT(CircularDistance(e.y, c.readBack.y), 2e-3f) << "yaw " << e.y;
        EXPECT_LT(CircularDistance(e.z, c.readBack.z), 2e-3f) << "roll " << e.z;
        // Besides matching the table, the angles read back must rebuild the same rotation.
        ExpectSameRotation(Quaternion::Euler(e), q, 1e-4f);
    }
}

TEST(EulerConvention, ReadBackRebuildsTheSameRotationNearGimbalLock) {
    // Pitches approaching +-90 from both sides, with yaw and roll that do not cancel.
    const float pitches[] = {89.0f, 89.9f,  89.99f,  89.999f,  90.0f,  90.001f, 90.01f,
                             90.1f, -89.9f, -89.99f, -89.999f, -90.0f, -90.01f};
    for (float pitch : pitches) {
        for (float roll : {0.0f, 45.0f, 170.0f, -120.0f}) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << " roll " << roll);
            // Yaw stays at 37 while pitch and roll vary. Only the rebuilt rotation is compared,
            // since close to the lock yaw and roll can trade places and the single angles say
            // little.
            const Quaternion q = Quaternion::Euler(pitch, 37.0f, roll);
            ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-4f);
        }
    }
}

TEST(EulerConvention, ReadBackOfAnyRotationRebuildsIt) {
    // The steps are exact in float, so both ends are reached: 17 * 9 * 13 = 1989 rotations. The
    // pitch step of 22.5 also lands on -90 and 90, which brings in gimbal lock.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 30.0f) {
                SCOPED_TRACE(testing::Message() << "euler " << x << ", " << y << ", " << z);
                const Quaternion q = Quaternion::Euler(x, y, z);
                ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-4f);
            }
        }
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    // Most of these are not unit vectors, so the result is compared with the normalised direction.
    // The last one points almost straight down, where little is left to find a level right axis
    // from.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}, {0, -1, 0.001f}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::Message() << "direction " << d.x << ", " << d.y << ", " << d.z);
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized(), 1e-4f, "forward");
        const Vector3 right = q * Vector3::Right();
        // A level right axis means the rotation adds no roll of its own.
        EXPECT_NEAR(right.y, 0.0f, 1e-4f) << "right stays level";
        EXPECT_GE((q * Vector3::Up()).y, -1e-4f) << "up stays above the horizon";
    }
    // Straight up has no level right axis; the result still looks up.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up(), 1e-5f, "forward");
}

// The pairs include exact opposites, where the turning axis is not unique; only the turned
// direction is checked, so any valid axis passes. The last pair differs in length alone and needs
// no turn.
TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    const std::pair<Vector3, Vector3> pairs[] = {{{0, 0, 1}, {1, 0, 0}},
                                                 {{1, 2, 3}, {-2, 0.5f, 1}},
                                                 {{0, 1, 0}, {0, -1, 0}},
                                                 {{1, 0, 0}, {-1, 0, 0}},
                                                 {{0, 0, 2}, {0, 0, 5}}};
    for (const auto& [from, to] : pairs) {
        ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized(), 1e-4f, "turned");
    }
}

TEST(Quaternion, SlerpAngleAndRotateTowards) {
    // The two yaws are 100 degrees apart. A quarter of the way is 10 + 25 = 35, and a turn of at
    // most 30 degrees ends at 40.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 110, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 100.0f, 1e-2f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 35, 0), 1e-4f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b, 1e-4f);  // t clamped
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0), 1e-4f);
    // A limit larger than the angle between them stops at the target and does not overshoot.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 500.0f), b, 1e-4f);
    // The inverse undoes the rotation.
    const Quaternion q = Quaternion::Euler(25, -60, 140);
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity(), 1e-5f);
}

}  // namespace
}  // namespace Engine
