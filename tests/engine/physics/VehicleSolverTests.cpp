#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/VehicleSolver.h"

namespace Engine {
namespace {

using Path = VehicleSolver::Path;

// A car of 800 kg on four wheels, as the solver sees it: front wheels 1.25 m ahead, rear 1.25 m
// behind, 0.78 m either side, forces acting 0.1 m above the ground with the centre of mass 0.3 m up.
struct Car {
    VehicleBodyState body;
    std::array<TyreContact, 4> wheels;
};

Car MakeCar(Vector3 velocity, Vector3 angularVelocity) {
    Car car;
    car.body.inverseMass = 1.0f / 800.0f;
    car.body.inverseInertia[0] = {1.0f / 1100.0f, 0.0f, 0.0f};
    car.body.inverseInertia[1] = {0.0f, 1.0f / 1300.0f, 0.0f};
    car.body.inverseInertia[2] = {0.0f, 0.0f, 1.0f / 400.0f};
    car.body.velocity = velocity;
    car.body.angularVelocity = angularVelocity;
    const Vector3 places[4] = {
        {-0.78f, -0.2f, 1.25f}, {0.78f, -0.2f, 1.25f}, {-0.78f, -0.2f, -1.25f}, {0.78f, -0.2f, -1.25f}};
    for (int k = 0; k < 4; ++k) {
        TyreContact& w = car.wheels[k];
        const bool front = k < 2;
        w.grounded = true;
        w.forward = {0.0f, 0.0f, 1.0f};
        w.sideways = {1.0f, 0.0f, 0.0f};
        w.lever = places[k];
        w.load = front ? 2100.0f : 1800.0f;
        w.radius = 0.19f;
        w.inertia = 0.5f * 20.0f * 0.19f * 0.19f;
        w.dampingRate = 0.25f;
        w.forwardCurve =
            front ? WheelFrictionCurve{1.0f, 1.3f, 2.5f, 1.2f, 1.0f} : WheelFrictionCurve{1.0f, 1.2f, 2.5f, 1.1f, 1.0f};
        w.sidewaysCurve = front ? WheelFrictionCurve{0.3f, 1.0f, 0.7f, 0.85f, 1.0f}
                                : WheelFrictionCurve{0.1f, 1.0f, 0.3f, 0.8f, 1.0f};
        w.spin = Vector3::Dot(velocity, w.forward) / w.radius;  // rolling with the body
    }
    return car;
}

struct PathCase {
    std::string name;
    Car car;
    int substeps;
};

std::vector<PathCase> PathCases() {
    std::vector<PathCase> cases;
    for (int substeps : {1, 12, 200, 1200}) {
        const std::string n = "/" + std::to_string(substeps);
        // Resting on its springs: nothing moves, nothing pushes.
        cases.push_back({"rest" + n, MakeCar({}, {}), substeps});
        // Full throttle from standing on the rear wheels: forward slip far past the peak.
        Car launch = MakeCar({}, {});
        for (int k = 2; k < 4; ++k) launch.wheels[k].motorTorque = 900.0f;
        launch.body.acceleration = {0.0f, 0.0f, 0.2f};
        cases.push_back({"launch" + n, launch, substeps});
        // Brakes locked at 25 m/s: every wheel slides.
        Car locked = MakeCar({0.0f, 0.0f, 25.0f}, {});
        for (TyreContact& w : locked.wheels) w.brakeTorque = 6000.0f;
        cases.push_back({"locked brake" + n, locked, substeps});
        // Driving through a corner while sliding sideways and yawing: both slips at once, a
        // different load on every wheel.
        Car combined = MakeCar({3.0f, 0.0f, 18.0f}, {0.0f, 0.6f, 0.0f});
        const float loads[4] = {2600.0f, 1500.0f, 2200.0f, 1300.0f};
        for (int k = 0; k < 4; ++k) combined.wheels[k].load = loads[k];
        combined.wheels[0].forward = combined.wheels[1].forward = Vector3{0.26f, 0.0f, 0.966f}.Normalized();
        combined.wheels[0].sideways = combined.wheels[1].sideways = Vector3{0.966f, 0.0f, -0.26f}.Normalized();
        for (int k = 2; k < 4; ++k) combined.wheels[k].motorTorque = 400.0f;
        combined.wheels[3].brakeTorque = 150.0f;
        combined.body.angularAcceleration = {0.1f, -0.3f, 0.05f};
        cases.push_back({"combined slip" + n, combined, substeps});
        // Cornering in grip on a light throttle, no brakes: every tyre below its peak.
        Car grip = MakeCar({0.8f, 0.0f, 15.0f}, {0.0f, 0.1f, 0.0f});
        for (int k = 2; k < 4; ++k) grip.wheels[k].motorTorque = 150.0f;
        grip.body.acceleration = {0.0f, 0.0f, 0.1f};
        cases.push_back({"grip" + n, grip, substeps});
        // Reversing on a light brake, sliding sideways at 45 degrees: spins below zero.
        Car reversing = MakeCar({-6.0f, 0.0f, -6.0f}, {0.0f, -0.4f, 0.0f});
        for (TyreContact& w : reversing.wheels) w.brakeTorque = 250.0f;
        cases.push_back({"reversing" + n, reversing, substeps});
        // Holding still on the brakes against the engine, creeping below the slip speed floor on
        // a ground that itself moves.
        Car standstill = MakeCar({0.02f, 0.0f, -0.05f}, {});
        for (TyreContact& w : standstill.wheels) {
            w.brakeTorque = 2000.0f;
            w.motorTorque = 120.0f;
            w.groundVelocity = {0.0f, 0.0f, 0.1f};
            w.spin = 0.0f;
        }
        cases.push_back({"standstill" + n, standstill, substeps});
    }
    return cases;
}

// Both sides agree to float rounding: the four-wheel loop groups a few products differently.
void ExpectClose(float fast, float generic, const std::string& what) {
    EXPECT_NEAR(fast, generic, 1e-6f + 1e-5f * std::fabs(generic)) << what;
}

TEST(VehicleSolverPathTest, FourWheelLoopGivesTheGenericLoopsImpulsesSpinsAndSlips) {
    for (const PathCase& c : PathCases()) {
        Car fast = c.car, generic = c.car;
        VehicleSolver::Solve(fast.body, fast.wheels, 0.02f, c.substeps, Path::Fastest);
        VehicleSolver::Solve(generic.body, generic.wheels, 0.02f, c.substeps, Path::Generic);
        float largest = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const TyreContact& f = fast.wheels[k];
            const TyreContact& g = generic.wheels[k];
            const std::string what = c.name + " wheel " + std::to_string(k);
            ExpectClose(f.forwardImpulse, g.forwardImpulse, what + " forward impulse");
            ExpectClose(f.sidewaysImpulse, g.sidewaysImpulse, what + " sideways impulse");
            ExpectClose(f.spin, g.spin, what + " spin");
            ExpectClose(f.forwardSlip, g.forwardSlip, what + " forward slip");
            ExpectClose(f.sidewaysSlip, g.sidewaysSlip, what + " sideways slip");
            largest = std::max({largest, std::fabs(g.forwardImpulse), std::fabs(g.sidewaysImpulse)});
        }
        // Every case but the one at rest makes the tyres push.
        if (c.name.rfind("rest", 0) != 0) {
            EXPECT_GT(largest, 1.0f) << c.name;
        }
    }
}

// The 256-bit loop sums every product in the 128-bit loop's order, so the two agree bit for bit,
// also at the most sub-steps where any rounding difference would have grown.
TEST(VehicleSolverPathTest, WideLanesGiveTheFourLaneLoopsBits) {
    if (!VehicleSolver::WideLanes()) GTEST_SKIP() << "this CPU has no 256-bit lanes";
    for (const PathCase& c : PathCases()) {
        Car wide = c.car, narrow = c.car;
        VehicleSolver::Solve(wide.body, wide.wheels, 0.02f, c.substeps, Path::Fastest);
        VehicleSolver::Solve(narrow.body, narrow.wheels, 0.02f, c.substeps, Path::FourLanes);
        for (int k = 0; k < 4; ++k) {
            const TyreContact& a = wide.wheels[k];
            const TyreContact& b = narrow.wheels[k];
            const std::string what = c.name + " wheel " + std::to_string(k);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.forwardImpulse), std::bit_cast<std::uint32_t>(b.forwardImpulse))
                << what << " forward impulse " << a.forwardImpulse << " against " << b.forwardImpulse;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.sidewaysImpulse), std::bit_cast<std::uint32_t>(b.sidewaysImpulse))
                << what << " sideways impulse " << a.sidewaysImpulse << " against " << b.sidewaysImpulse;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.spin), std::bit_cast<std::uint32_t>(b.spin))
                << what << " spin " << a.spin << " against " << b.spin;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.forwardSlip), std::bit_cast<std::uint32_t>(b.forwardSlip))
                << what << " forward slip";
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.sidewaysSlip), std::bit_cast<std::uint32_t>(b.sidewaysSlip))
                << what << " sideways slip";
        }
    }
}

// A wheel off the ground turns only under its own torques: its spin follows dω/dt = (motor −
// damping × ω − brake × sign ω) / inertia, and a brake that can stop it within the step leaves it
// at rest instead of turning it backwards.
TEST(VehicleSolverAirTest, WheelsOffTheGroundSpinUnderTheirTorquesAlone) {
    struct AirCase {
        const char* name;
        float spin, motor, brake;  // rad/s, N·m, N·m
        float expected;            // rad/s after the step; NaN: the continuous solution
    };
    constexpr float kInertia = 1.2f, kDamping = 0.25f, kDt = 0.02f;
    const float nan = std::nanf("");
    const AirCase cases[] = {
        {"spun up by the motor", 0.0f, 300.0f, 0.0f, nan},    {"coasting down", 80.0f, 0.0f, 0.0f, nan},
        {"braked backwards spin", -60.0f, 0.0f, 900.0f, nan}, {"braked against the motor", 40.0f, 200.0f, 1500.0f, nan},
        {"stopped by the brake", 10.0f, 0.0f, 2000.0f, 0.0f}, {"held by the brake", 0.0f, 150.0f, 2000.0f, 0.0f},
    };
    // One sub-step is one explicit step of the equation, off by about dt × damping / inertia; many
    // add up small changes in float.
    for (const auto& [substeps, tolerance] : {std::pair{1, 5e-3}, std::pair{1200, 1e-4}}) {
        for (const AirCase& c : cases) {
            Car car = MakeCar({}, {});
            for (TyreContact& w : car.wheels) {
                w.grounded = false;
                w.inertia = kInertia;
                w.dampingRate = kDamping;
                w.spin = c.spin;
                w.motorTorque = c.motor;
                w.brakeTorque = c.brake;
            }
            VehicleSolver::Solve(car.body, car.wheels, kDt, substeps);
            double expected = c.expected;
            if (std::isnan(c.expected)) {
                const double torque = c.motor - std::copysign(c.brake, c.spin);  // the brake opposes the spin
                const double rest = torque / kDamping;
                expected = rest + (c.spin - rest) * std::exp(-kDamping * kDt / kInertia);
            }
            const std::string what = std::string(c.name) + "/" + std::to_string(substeps);
            for (const TyreContact& w : car.wheels) {
                EXPECT_NEAR(w.spin, expected, tolerance * std::fabs(expected) + 1e-4) << what;
                EXPECT_EQ(w.forwardImpulse, 0.0f) << what;
                EXPECT_EQ(w.sidewaysImpulse, 0.0f) << what;
            }
        }
    }
}

// The loop's arctangents against the library's, densely over every ratio the loop meets: the short
// form for small slip angles, the long one up to 45 degrees and its complement beyond.
TEST(VehicleSolverAngleTest, SlipAngleStaysWithinItsErrorBound) {
    struct Range {
        float from, to;  // ratio of sideways to forward speed
        double bound;    // rad
    };
    const Range ranges[] = {{0.0f, VehicleSolver::kShortAtanRange, 1e-6},
                            {VehicleSolver::kShortAtanRange, 1.0f, 1e-5},
                            {1.0f, 60.0f, 1e-5}};
    for (const Range& r : ranges) {
        double worst = 0.0;
        constexpr int kSamples = 20000;
        for (int i = 0; i <= kSamples; ++i) {
            const float ratio = r.from + (r.to - r.from) * static_cast<float>(i) / kSamples;
            for (float forward : {0.5f, 7.3f, 41.0f}) {
                const float sideways = ratio * forward;
                const double error = std::fabs(static_cast<double>(VehicleSolver::SlipAngle(sideways, forward)) -
                                               std::atan2(static_cast<double>(sideways), static_cast<double>(forward)));
                worst = std::max(worst, error);
            }
        }
        EXPECT_LE(worst, r.bound) << "ratios " << r.from << " to " << r.to;
    }
}

// One sub-step from a known state gives the friction curves' own impulse: the solver's rearranged
// curves (no division below the extremum, the fall expanded about it, the slip angle's polynomial)
// are the curves. The body is too heavy and the wheels too stiff to move, so no limit applies.
struct CurveCase {
    WheelFrictionCurve forward, sideways;
    float slip;   // forward slip
    float angle;  // slip angle (rad)
};

void ExpectCurveImpulses(std::vector<CurveCase> cases, const std::string& pathName) {
    constexpr float kDt = 0.02f, kLoad = 3000.0f, kRadius = 0.3f, kSpeed = 20.0f;
    VehicleBodyState body;
    body.inverseMass = 1e-9f;
    for (int r = 0; r < 3; ++r)
        body.inverseInertia[r] = {r == 0 ? 1e-9f : 0.0f, r == 1 ? 1e-9f : 0.0f, r == 2 ? 1e-9f : 0.0f};
    const bool four = pathName == "fastest";
    while (four && cases.size() % 4 != 0) cases.push_back(cases.front());
    const std::size_t group = four ? 4 : 1;
    for (std::size_t first = 0; first < cases.size(); first += group) {
        std::vector<TyreContact> wheels(group);
        for (std::size_t k = 0; k < group; ++k) {
            const CurveCase& c = cases[first + k];
            TyreContact& w = wheels[k];
            w.grounded = true;
            w.forward = {0.0f, 0.0f, 1.0f};
            w.sideways = {1.0f, 0.0f, 0.0f};
            w.lever = {static_cast<float>(k) - 1.5f, -0.3f, 1.0f};
            w.groundVelocity = {-kSpeed * std::tan(c.angle), 0.0f, -kSpeed};  // the ground moves under a resting car
            w.load = kLoad;
            w.radius = kRadius;
            w.inertia = 1e6f;
            w.forwardCurve = c.forward;
            w.sidewaysCurve = c.sideways;
            w.spin = kSpeed * (1.0f - c.slip) / kRadius;
        }
        VehicleSolver::Solve(body, wheels, kDt, 1, four ? Path::Fastest : Path::Generic);
        for (std::size_t k = 0; k < group; ++k) {
            const CurveCase& c = cases[first + k];
            const TyreContact& w = wheels[k];
            // Combined slip: both normalised slips at one position sigma on each curve.
            const float sx = std::fabs(c.slip) / c.forward.extremumSlip;
            const float sy = std::fabs(c.angle) / c.sideways.extremumSlip;
            const float sigma = std::hypot(sx, sy);
            const float scale = kDt * kLoad / std::max(sigma, 1e-30f);
            const float x = c.forward.Evaluate(sigma * c.forward.extremumSlip) * c.forward.stiffness * scale * sx;
            const float y = c.sideways.Evaluate(sigma * c.sideways.extremumSlip) * c.sideways.stiffness * scale * sy;
            const std::string what = pathName + " slip " + std::to_string(c.slip) + " angle " + std::to_string(c.angle);
            EXPECT_NEAR(w.forwardImpulse, -std::copysign(x, c.slip), 1e-3f + 3e-4f * x) << what;
            EXPECT_NEAR(w.sidewaysImpulse, -std::copysign(y, c.angle), 1e-3f + 3e-4f * y) << what;
            EXPECT_NEAR(w.forwardSlip, c.slip, 1e-5f) << what;
            EXPECT_NEAR(w.sidewaysSlip, c.angle, 1e-5f) << what;
        }
    }
}

TEST(VehicleSolverCurveTest, OneSubStepPushesWithTheFrictionCurvesForceOnBothLoops) {
    const WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 1.5f};
    const WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.8f};
    const WheelFrictionCurve flat{0.3f, 1.0f, 0.3f, 0.6f, 1.2f};  // drops straight to the asymptote
    std::vector<CurveCase> cases;
    for (float slip : {0.05f, 0.3f, 0.5f, 0.7f, 1.3f, -0.35f, -0.9f}) cases.push_back({forward, sideways, slip, 0.0f});
    for (float angle : {0.02f, 0.08f, 0.15f, 0.3f, 0.45f, 0.7f, -0.25f, 1.1f, -1.3f})  // past 45 degrees too
        cases.push_back({forward, sideways, 0.0f, angle});
    for (float slip : {0.2f, 0.45f, -1.0f}) cases.push_back({flat, flat, slip, 0.0f});
    // Both slips: inside the peak, on the fall and on the tail.
    cases.push_back({forward, sideways, 0.2f, 0.1f});
    cases.push_back({forward, sideways, -0.4f, 0.25f});
    cases.push_back({forward, sideways, 0.6f, -0.5f});
    ExpectCurveImpulses(cases, "fastest");
    ExpectCurveImpulses(cases, "generic");
}

}  // namespace
}  // namespace Engine
