#include "engine/physics/VehicleSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace Engine {
namespace {

constexpr int kMaxRows = 2 * VehicleSolver::kMaxGroundedWheels;

Vector3 Apply(const Vector3 (&rows)[3], Vector3 v) {
    return {Vector3::Dot(rows[0], v), Vector3::Dot(rows[1], v), Vector3::Dot(rows[2], v)};
}

// atan within 1e-5 rad, without the library call (the loop runs it a few thousand times a step).
float FastAtan(float x) {
    const float a = std::fabs(x);
    const bool wide = a > 1.0f;
    const float t = wide ? 1.0f / a : a;
    const float t2 = t * t;
    float p = -0.01172120f;
    p = p * t2 + 0.05265332f;
    p = p * t2 - 0.11643287f;
    p = p * t2 + 0.19354346f;
    p = p * t2 - 0.33262347f;
    p = p * t2 + 0.99997726f;
    float r = p * t;
    if (wide) r = 1.57079633f - r;
    return std::copysign(r, x);
}

// Per wheel, what the grip computation needs, fixed for the whole step.
struct GripConstants {
    float inverseExtremumX, inverseExtremumY;  // 1 / extremum slip
    float forceX, forceY;                      // stiffness × load (N per unit of curve)
    // Both curves in units of their extremum slip: peak at 1, asymptote at end.
    float peakX, fallX, endX, tailX;           // extremum value, (asymptote − extremum) value, asymptote slip / extremum slip, asymptote value
    float peakY, fallY, endY, tailY;
};

void Prepare(const WheelFrictionCurve& c, float load, float& inverseExtremum, float& force, float& peak, float& fall,
             float& end, float& tail) {
    const float e = std::max(c.extremumSlip, 1e-4f);
    inverseExtremum = 1.0f / e;
    force = c.stiffness * load;
    peak = c.extremumValue;
    fall = c.asymptoteValue - c.extremumValue;
    end = std::max(c.asymptoteSlip * inverseExtremum, 1.0f);
    tail = c.asymptoteValue;
}

// WheelFrictionCurve::Evaluate at sigma × extremum slip, without divisions.
float Curve(float sigma, float peak, float fall, float end, float tail) {
    if (sigma < 1.0f) return peak * sigma * (2.0f - sigma);
    if (sigma >= end) return sigma > 1.0f || end > 1.0f ? tail : peak;
    const float v = (sigma - 1.0f) / (end - 1.0f);
    return peak + fall * v * v * (3.0f - 2.0f * v);
}

// Tyre force magnitudes (N) under combined slip: the normalised slips share one curve position,
// each direction gets its part of it. With one slip zero this is exactly the plain curve of the other.
void CombinedGrip(const GripConstants& g, float slip, float angle, float& forceX, float& forceY) {
    const float sx = std::fabs(slip) * g.inverseExtremumX;
    const float sy = std::fabs(angle) * g.inverseExtremumY;
    const float s2 = sx * sx + sy * sy;
    if (s2 <= 0.0f) {
        forceX = forceY = 0.0f;
        return;
    }
    const float sigma = std::sqrt(s2);
    const float inv = 1.0f / sigma;
    forceX = Curve(sigma, g.peakX, g.fallX, g.endX, g.tailX) * g.forceX * sx * inv;
    forceY = Curve(sigma, g.peakY, g.fallY, g.endY, g.tailY) * g.forceY * sy * inv;
}

// The brake takes spin away but never turns the wheel the other way.
float Brake(float spin, float brakeTorque, float h, float inverseInertia) {
    const float stop = brakeTorque * h * inverseInertia;
    if (std::fabs(spin) <= stop) return 0.0f;
    return spin - std::copysign(stop, spin);
}

// Sliding speeds decay towards zero geometrically; as subnormal floats every operation on them
// costs a hundred cycles. Flushing them to zero for the solve keeps a step cheap (and still
// deterministic: the mode is the same on every run).
class FlushSubnormals {
public:
#if defined(__SSE__)
    FlushSubnormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }  // FTZ | DAZ
    ~FlushSubnormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

}  // namespace

void VehicleSolver::Solve(const VehicleBodyState& body, std::span<TyreContact> wheels, float dt, int substeps) {
    const FlushSubnormals flush;
    const int n = std::max(1, substeps);
    const float h = dt / static_cast<float>(n);

    // Two rows per grounded wheel: forward (2k) and sideways (2k + 1).
    std::array<int, kMaxGroundedWheels> index{};
    int grounded = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        TyreContact& w = wheels[i];
        w.forwardImpulse = w.sidewaysImpulse = 0.0f;
        if (w.grounded && grounded < kMaxGroundedWheels) index[grounded++] = static_cast<int>(i);
    }
    const int rows = 2 * grounded;

    std::array<Vector3, kMaxRows> linear{};   // row direction
    std::array<Vector3, kMaxRows> angular{};  // lever × direction
    for (int k = 0; k < grounded; ++k) {
        const TyreContact& w = wheels[index[k]];
        linear[2 * k] = w.forward;
        linear[2 * k + 1] = w.sideways;
        angular[2 * k] = Vector3::Cross(w.lever, w.forward);
        angular[2 * k + 1] = Vector3::Cross(w.lever, w.sideways);
    }

    // K[c][r]: change of contact velocity c per unit impulse on row r, through the body (symmetric).
    alignas(32) float K[kMaxRows][kMaxRows] = {};
    alignas(32) float u[kMaxRows] = {};       // contact velocities relative to the ground (m/s)
    alignas(32) float drift[kMaxRows] = {};   // their change per second from the other forces
    for (int r = 0; r < rows; ++r) {
        const Vector3 linR = Vector3::Scale(linear[r], body.linearFactor) * body.inverseMass;
        const Vector3 angR = Apply(body.inverseInertia, angular[r]);
        for (int c = 0; c < rows; ++c) K[c][r] = Vector3::Dot(linear[c], linR) + Vector3::Dot(angular[c], angR);
        const TyreContact& w = wheels[index[r / 2]];
        u[r] = Vector3::Dot(linear[r], body.velocity - w.groundVelocity) + Vector3::Dot(angular[r], body.angularVelocity);
        drift[r] = Vector3::Dot(linear[r], body.acceleration) + Vector3::Dot(angular[r], body.angularAcceleration);
    }

    // Per-wheel constants. Every row's force is limited so that, even with all rows pushing at
    // once, no contact velocity is driven past zero: the limit divides by the row's absolute sum
    // through K (a Gershgorin bound, so the update never overshoots), plus the wheel's own spin
    // inertia on the forward row.
    std::array<float, kMaxGroundedWheels> stopX{}, stopY{}, invInertia{};
    std::array<GripConstants, kMaxGroundedWheels> grip{};
    for (int k = 0; k < grounded; ++k) {
        const TyreContact& w = wheels[index[k]];
        GripConstants& g = grip[k];
        Prepare(w.forwardCurve, w.load, g.inverseExtremumX, g.forceX, g.peakX, g.fallX, g.endX, g.tailX);
        Prepare(w.sidewaysCurve, w.load, g.inverseExtremumY, g.forceY, g.peakY, g.fallY, g.endY, g.tailY);
        invInertia[k] = w.inertia > 0.0f ? 1.0f / w.inertia : 0.0f;
        float sumX = w.radius * w.radius * invInertia[k], sumY = 0.0f;
        for (int c = 0; c < rows; ++c) {
            sumX += std::fabs(K[2 * k][c]);
            sumY += std::fabs(K[2 * k + 1][c]);
        }
        stopX[k] = sumX > 1e-9f ? 1.0f / (h * sumX) : 0.0f;
        stopY[k] = sumY > 1e-9f ? 1.0f / (h * sumY) : 0.0f;
    }

    // Wheels in the air only spin under their torques.
    for (TyreContact& w : wheels) {
        if (w.grounded) continue;
        const float invI = w.inertia > 0.0f ? 1.0f / w.inertia : 0.0f;
        float spin = w.spin;
        for (int s = 0; s < n; ++s) {
            spin += h * (w.motorTorque - w.dampingRate * spin) * invI;
            spin = Brake(spin, w.brakeTorque, h, invI);
        }
        w.spin = spin;
        w.forwardSlip = w.sidewaysSlip = 0.0f;
    }
    if (grounded == 0) return;

    std::array<float, kMaxGroundedWheels> spin{}, impulseX{}, impulseY{}, lastSlip{}, lastTan{};
    for (int k = 0; k < grounded; ++k) spin[k] = wheels[index[k]].spin;

    // The sub-step loop, with the row count fixed at compile time for the common four wheels.
    auto run = [&](auto rowsConstant) {
        constexpr int kFixed = decltype(rowsConstant)::value;
        const int R = kFixed > 0 ? kFixed : rows;
        const int G = R / 2;
        alignas(32) float impulse[kMaxRows] = {};  // this sub-step's impulse per row (N·s)
        for (int s = 0; s < n; ++s) {
            // Every tyre from the same state (Jacobi): the wheels do not wait for each other.
            for (int k = 0; k < G; ++k) {
                const TyreContact& w = wheels[index[k]];
                const int rx = 2 * k, ry = 2 * k + 1;
                const float invI = invInertia[k];
                const float omega = spin[k] + h * (w.motorTorque - w.dampingRate * spin[k]) * invI;
                const float vx = u[rx];
                const float vy = u[ry];
                const float inv = 1.0f / std::max(std::fabs(vx), kSlipSpeedFloor);
                const float sliding = vx - omega * w.radius;  // patch speed over the ground (m/s)
                const float slip = sliding * inv;
                const float tanAngle = vy * inv;
                float forceX, forceY;
                CombinedGrip(grip[k], slip, FastAtan(tanAngle), forceX, forceY);
                lastSlip[k] = slip;
                lastTan[k] = tanAngle;
                const float jx = -h * std::copysign(std::min(forceX, std::fabs(sliding) * stopX[k]), sliding);
                const float jy = -h * std::copysign(std::min(forceY, std::fabs(vy) * stopY[k]), vy);
                impulse[rx] = jx;
                impulse[ry] = jy;
                impulseX[k] += jx;
                impulseY[k] += jy;
                // The brake acts last, so a locked wheel stays locked whatever the road does to it.
                spin[k] = Brake(omega - jx * w.radius * invI, w.brakeTorque, h, invI);
            }
            for (int c = 0; c < R; ++c) {
                float du = h * drift[c];
                for (int r = 0; r < R; ++r) du += K[c][r] * impulse[r];
                u[c] += du;
            }
        }
    };
    if (rows == 8) {
        run(std::integral_constant<int, 8>{});
    } else {
        run(std::integral_constant<int, 0>{});
    }

    for (int k = 0; k < grounded; ++k) {
        TyreContact& w = wheels[index[k]];
        w.spin = spin[k];
        w.forwardImpulse = impulseX[k];
        w.sidewaysImpulse = impulseY[k];
        w.forwardSlip = lastSlip[k];
        w.sidewaysSlip = std::atan(lastTan[k]);
    }
}

}  // namespace Engine
