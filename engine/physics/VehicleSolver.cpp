#include "engine/physics/VehicleSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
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
    float peakX, fallX, endX,
        tailX;  // extremum value, (asymptote − extremum) value, asymptote slip / extremum slip, asymptote value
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
#if defined(__SSE2__)
    FlushSubnormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }  // FTZ | DAZ
    ~FlushSubnormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

#if defined(__SSE2__)
// The sub-step loop for exactly four grounded wheels, one wheel per SSE lane: the same arithmetic
// as the generic loop, without its branches.
struct FourWheels {
    __m128 radius, invInertia, motor, damping, brakeStop;  // brakeStop: spin a sub-step of braking removes (rad/s)
    __m128 stopX, stopY;                                   // see the generic loop
    __m128 invExX, invExY, forceX, forceY;
    __m128 peakX, fallX, endX, tailX, spanX;  // spanX: 1 / (end − 1), 0 when end is 1
    __m128 peakY, fallY, endY, tailY, spanY;
    __m128 kx[8], ky[8];  // column r of K for the forward rows and for the sideways rows
    __m128 driftX, driftY;
};

inline __m128 Abs4(__m128 v) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), v); }
inline __m128 Select4(__m128 mask, __m128 a, __m128 b) {
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

inline __m128 Atan4(__m128 x) {  // |atan(x)|, as FastAtan
    const __m128 a = Abs4(x);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 wide = _mm_cmpgt_ps(a, one);
    const __m128 t = Select4(wide, _mm_div_ps(one, _mm_max_ps(a, one)), a);
    const __m128 t2 = _mm_mul_ps(t, t);
    __m128 p = _mm_set1_ps(-0.01172120f);
    p = _mm_add_ps(_mm_mul_ps(p, t2), _mm_set1_ps(0.05265332f));
    p = _mm_add_ps(_mm_mul_ps(p, t2), _mm_set1_ps(-0.11643287f));
    p = _mm_add_ps(_mm_mul_ps(p, t2), _mm_set1_ps(0.19354346f));
    p = _mm_add_ps(_mm_mul_ps(p, t2), _mm_set1_ps(-0.33262347f));
    p = _mm_add_ps(_mm_mul_ps(p, t2), _mm_set1_ps(0.99997726f));
    const __m128 r = _mm_mul_ps(p, t);
    return Select4(wide, _mm_sub_ps(_mm_set1_ps(1.57079633f), r), r);
}

inline __m128 Curve4(__m128 sigma, __m128 peak, __m128 fall, __m128 end, __m128 tail, __m128 span) {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 rise = _mm_mul_ps(peak, _mm_mul_ps(sigma, _mm_sub_ps(_mm_set1_ps(2.0f), sigma)));
    const __m128 v = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(sigma, one), span), _mm_setzero_ps()), one);
    const __m128 smooth = _mm_mul_ps(_mm_mul_ps(v, v), _mm_sub_ps(_mm_set1_ps(3.0f), _mm_add_ps(v, v)));
    const __m128 falling = _mm_add_ps(peak, _mm_mul_ps(fall, smooth));
    const __m128 beyond = Select4(_mm_or_ps(_mm_cmpgt_ps(sigma, one), _mm_cmpgt_ps(end, one)), tail, peak);
    return Select4(_mm_cmplt_ps(sigma, one), rise, Select4(_mm_cmpge_ps(sigma, end), beyond, falling));
}

template <int Lane>
inline __m128 Broadcast(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(Lane, Lane, Lane, Lane));
}

void RunFour(const FourWheels& c, int n, float h, float (&u)[16], float* spinOut, float* impulseXOut,
             float* impulseYOut, float* slipOut, float* tanOut) {
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 hv = _mm_set1_ps(h);
    const __m128 floor = _mm_set1_ps(VehicleSolver::kSlipSpeedFloor);
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 ux = _mm_setr_ps(u[0], u[2], u[4], u[6]);
    __m128 uy = _mm_setr_ps(u[1], u[3], u[5], u[7]);
    __m128 spin = _mm_loadu_ps(spinOut);
    __m128 sumX = _mm_setzero_ps(), sumY = _mm_setzero_ps(), slip = _mm_setzero_ps(), tan = _mm_setzero_ps();
    for (int s = 0; s < n; ++s) {
        const __m128 omega = _mm_add_ps(
            spin, _mm_mul_ps(_mm_mul_ps(hv, _mm_sub_ps(c.motor, _mm_mul_ps(c.damping, spin))), c.invInertia));
        const __m128 inv = _mm_div_ps(one, _mm_max_ps(Abs4(ux), floor));
        const __m128 sliding = _mm_sub_ps(ux, _mm_mul_ps(omega, c.radius));
        slip = _mm_mul_ps(sliding, inv);
        tan = _mm_mul_ps(uy, inv);
        const __m128 sx = _mm_mul_ps(Abs4(slip), c.invExX);
        const __m128 sy = _mm_mul_ps(Atan4(tan), c.invExY);
        const __m128 s2 = _mm_add_ps(_mm_mul_ps(sx, sx), _mm_mul_ps(sy, sy));
        const __m128 some = _mm_cmpgt_ps(s2, _mm_setzero_ps());
        const __m128 sigma = _mm_sqrt_ps(s2);
        const __m128 invSigma = _mm_and_ps(some, _mm_div_ps(one, _mm_max_ps(sigma, _mm_set1_ps(1e-30f))));
        const __m128 fx = _mm_mul_ps(_mm_mul_ps(Curve4(sigma, c.peakX, c.fallX, c.endX, c.tailX, c.spanX), c.forceX),
                                     _mm_mul_ps(sx, invSigma));
        const __m128 fy = _mm_mul_ps(_mm_mul_ps(Curve4(sigma, c.peakY, c.fallY, c.endY, c.tailY, c.spanY), c.forceY),
                                     _mm_mul_ps(sy, invSigma));
        // Impulses oppose the sliding: −copysign(h × min(force, limit), velocity).
        const __m128 jx = _mm_xor_ps(_mm_mul_ps(hv, _mm_min_ps(fx, _mm_mul_ps(Abs4(sliding), c.stopX))),
                                     _mm_xor_ps(_mm_and_ps(sliding, sign), sign));
        const __m128 jy = _mm_xor_ps(_mm_mul_ps(hv, _mm_min_ps(fy, _mm_mul_ps(Abs4(uy), c.stopY))),
                                     _mm_xor_ps(_mm_and_ps(uy, sign), sign));
        sumX = _mm_add_ps(sumX, jx);
        sumY = _mm_add_ps(sumY, jy);
        // Spin after the road's torque, then the brake, which never reverses it.
        const __m128 turned = _mm_sub_ps(omega, _mm_mul_ps(_mm_mul_ps(jx, c.radius), c.invInertia));
        const __m128 left = _mm_max_ps(_mm_sub_ps(Abs4(turned), c.brakeStop), _mm_setzero_ps());
        spin = _mm_or_ps(left, _mm_and_ps(turned, sign));
        // Contact velocities through the body.
        __m128 dx = _mm_mul_ps(hv, c.driftX), dy = _mm_mul_ps(hv, c.driftY);
        const __m128 b[8] = {Broadcast<0>(jx), Broadcast<0>(jy), Broadcast<1>(jx), Broadcast<1>(jy),
                             Broadcast<2>(jx), Broadcast<2>(jy), Broadcast<3>(jx), Broadcast<3>(jy)};
        for (int r = 0; r < 8; ++r) {
            dx = _mm_add_ps(dx, _mm_mul_ps(c.kx[r], b[r]));
            dy = _mm_add_ps(dy, _mm_mul_ps(c.ky[r], b[r]));
        }
        ux = _mm_add_ps(ux, dx);
        uy = _mm_add_ps(uy, dy);
    }
    _mm_storeu_ps(spinOut, spin);
    _mm_storeu_ps(impulseXOut, sumX);
    _mm_storeu_ps(impulseYOut, sumY);
    _mm_storeu_ps(slipOut, slip);
    _mm_storeu_ps(tanOut, tan);
    alignas(16) float x[4], y[4];
    _mm_store_ps(x, ux);
    _mm_store_ps(y, uy);
    for (int k = 0; k < 4; ++k) {
        u[2 * k] = x[k];
        u[2 * k + 1] = y[k];
    }
}
#endif

}  // namespace

void VehicleSolver::Solve(const VehicleBodyState& body, std::span<TyreContact> wheels, float dt, int substeps,
                          Path path) {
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
    alignas(32) float u[kMaxRows] = {};      // contact velocities relative to the ground (m/s)
    alignas(32) float drift[kMaxRows] = {};  // their change per second from the other forces
    for (int r = 0; r < rows; ++r) {
        const Vector3 linR = Vector3::Scale(linear[r], body.linearFactor) * body.inverseMass;
        const Vector3 angR = Apply(body.inverseInertia, angular[r]);
        for (int c = 0; c < rows; ++c) K[c][r] = Vector3::Dot(linear[c], linR) + Vector3::Dot(angular[c], angR);
        const TyreContact& w = wheels[index[r / 2]];
        u[r] =
            Vector3::Dot(linear[r], body.velocity - w.groundVelocity) + Vector3::Dot(angular[r], body.angularVelocity);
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
#if defined(__SSE2__)
    if (rows == 8 && path == Path::Fastest) {
        FourWheels c;
        auto lanes = [&](auto field) {
            alignas(16) float v[4];
            for (int k = 0; k < 4; ++k) v[k] = field(k);
            return _mm_load_ps(v);
        };
        c.radius = lanes([&](int k) { return wheels[index[k]].radius; });
        c.invInertia = lanes([&](int k) { return invInertia[k]; });
        c.motor = lanes([&](int k) { return wheels[index[k]].motorTorque; });
        c.damping = lanes([&](int k) { return wheels[index[k]].dampingRate; });
        c.brakeStop = lanes([&](int k) { return wheels[index[k]].brakeTorque * h * invInertia[k]; });
        c.stopX = lanes([&](int k) { return stopX[k]; });
        c.stopY = lanes([&](int k) { return stopY[k]; });
        c.invExX = lanes([&](int k) { return grip[k].inverseExtremumX; });
        c.invExY = lanes([&](int k) { return grip[k].inverseExtremumY; });
        c.forceX = lanes([&](int k) { return grip[k].forceX; });
        c.forceY = lanes([&](int k) { return grip[k].forceY; });
        c.peakX = lanes([&](int k) { return grip[k].peakX; });
        c.fallX = lanes([&](int k) { return grip[k].fallX; });
        c.endX = lanes([&](int k) { return grip[k].endX; });
        c.tailX = lanes([&](int k) { return grip[k].tailX; });
        c.spanX = lanes([&](int k) { return grip[k].endX > 1.0f ? 1.0f / (grip[k].endX - 1.0f) : 0.0f; });
        c.peakY = lanes([&](int k) { return grip[k].peakY; });
        c.fallY = lanes([&](int k) { return grip[k].fallY; });
        c.endY = lanes([&](int k) { return grip[k].endY; });
        c.tailY = lanes([&](int k) { return grip[k].tailY; });
        c.spanY = lanes([&](int k) { return grip[k].endY > 1.0f ? 1.0f / (grip[k].endY - 1.0f) : 0.0f; });
        for (int r = 0; r < 8; ++r) {
            c.kx[r] = lanes([&](int k) { return K[2 * k][r]; });
            c.ky[r] = lanes([&](int k) { return K[2 * k + 1][r]; });
        }
        c.driftX = lanes([&](int k) { return drift[2 * k]; });
        c.driftY = lanes([&](int k) { return drift[2 * k + 1]; });
        RunFour(c, n, h, u, spin.data(), impulseX.data(), impulseY.data(), lastSlip.data(), lastTan.data());
    } else {
        run(std::integral_constant<int, 0>{});
    }
#else
    if (rows == 8 && path == Path::Fastest) {
        run(std::integral_constant<int, 8>{});
    } else {
        run(std::integral_constant<int, 0>{});
    }
#endif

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
