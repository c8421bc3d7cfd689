#include "engine/physics/VehicleSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#endif

namespace Engine {
namespace {

constexpr int kMaxRows = 2 * VehicleSolver::kMaxGroundedWheels;

// atan(t) = t × Σ kAtan[i] × t^2i on 0 ≤ t ≤ 1, within 1e-5 rad.
constexpr float kAtan[6] = {0.99997726f, -0.33262347f, 0.19354346f, -0.11643287f, 0.05265332f, -0.01172120f};
constexpr float kHalfPi = 1.57079633f;
// atan(t) = t × (kShortAtan[0] + kShortAtan[1] × t²) on 0 ≤ t ≤ kShortAtanRange, within 1e-6 rad
// (a minimax fit): slip angles in grip are small, and this form waits on three products, not six.
constexpr float kShortAtan[2] = {0.999969131f, -0.327805971f};

Vector3 Apply(const Vector3 (&rows)[3], Vector3 v) {
    return {Vector3::Dot(rows[0], v), Vector3::Dot(rows[1], v), Vector3::Dot(rows[2], v)};
}

// All the sub-step loop needs, fixed for the whole step, one slot per grounded wheel (kept side
// by side so that the four-wheel loop loads four wheels at once). Forces are kept as the impulse
// they give over one sub-step, and slips in units of their curve's extremum slip, so that the
// loop multiplies where it would divide.
struct TyreConstants {
    static constexpr int N = VehicleSolver::kMaxGroundedWheels;
    alignas(16) float keep[N];   // part of the spin the damping leaves over a sub-step: 1 − h × damping / inertia
    alignas(16) float drive[N];  // spin the motor adds in a sub-step (rad/s)
    // The rim speed after the damping and the motor, keepR × spin + driveR: one product from the
    // spin instead of two through the spin after them (m per rad/s, m/s).
    alignas(16) float keepR[N], driveR[N];
    alignas(16) float turn[N];       // spin per unit of forward impulse: radius / inertia (rad/s per N·s)
    alignas(16) float brakeStop[N];  // spin a sub-step of braking takes away (rad/s)
    alignas(16) float invExX[N];     // 1 / extremum forward slip
    alignas(16) float invExY[N];     // 1 / extremum slip angle (1/rad)
    alignas(16) float stopX[N];      // impulse per m/s of sliding that stops the contact and no more (N·s per m/s)
    alignas(16) float stopY[N];
    // The curves at sigma extremum slips, as impulses over a sub-step (N·s): up to the extremum
    // peak × sigma × (2 − sigma); then peak + w² × (fall2 + fall3 × w) with w = sigma − 1, the
    // smoothstep fall expanded; from the asymptote slip (end, in extremum slips) on tail.
    alignas(16) float peakX[N], fall2X[N], fall3X[N], endX[N], tailX[N];
    alignas(16) float peakY[N], fall2Y[N], fall3Y[N], endY[N], tailY[N];
    alignas(16) float atanY[6][N];   // kAtan / extremum slip angle: the angle comes out in extremum slips
    alignas(16) float shortY[2][N];  // kShortAtan / extremum slip angle
    alignas(16) float halfPiY[N];    // π/2 / extremum slip angle
};

void PrepareCurve(const WheelFrictionCurve& c, float scale, float& inverseExtremum, float& peak, float& fall2,
                  float& fall3, float& end, float& tail) {
    const float e = std::max(c.extremumSlip, 1e-4f);
    inverseExtremum = 1.0f / e;
    const float asymptote = std::max(c.asymptoteSlip * inverseExtremum, 1.0f);
    const float span = asymptote > 1.0f ? 1.0f / (asymptote - 1.0f) : 0.0f;  // 1 / (end − 1)
    const float fall = (c.asymptoteValue - c.extremumValue) * scale;
    peak = c.extremumValue * scale;
    fall2 = 3.0f * fall * span * span;
    fall3 = -2.0f * fall * span * span * span;
    end = asymptote;
    tail = c.asymptoteValue * scale;
}

// The slip angle over its extremum slip, from the sideways speed, the forward speed floor m and
// their ratio: small angles take the short polynomial, the others the long odd polynomial, summed
// in three parts so that the chain of dependent steps is short.
float Angle(const TyreConstants& c, int k, float sideways, float m, float ratio) {
    if (sideways <= m * VehicleSolver::kShortAtanRange) {
        const float t = ratio;
        return t * c.shortY[0][k] + (t * c.shortY[1][k]) * (t * t);
    }
    const bool wide = sideways > m;
    const float t = wide ? m / sideways : ratio;
    const float u = t * t, u2 = u * u, tu2 = t * u2, tu4 = tu2 * u2;
    const float q0 = c.atanY[0][k] + c.atanY[1][k] * u;
    const float q1 = c.atanY[2][k] + c.atanY[3][k] * u;
    const float q2 = c.atanY[4][k] + c.atanY[5][k] * u;
    const float tp = (t * q0 + tu2 * q1) + tu4 * q2;
    return wide ? c.halfPiY[k] - tp : tp;
}

// Impulses (N·s) under combined slip: both normalised slips share one curve position sigma and
// each direction takes its part of it. Below the extremum the curve over sigma is a line, so no
// division is needed there.
void CombinedGrip(const TyreConstants& c, int k, float sx, float sy, float& jx, float& jy) {
    const float sigma = std::sqrt(sx * sx + sy * sy);
    if (sigma < 1.0f) {
        const float rise = 2.0f - sigma;
        jx = c.peakX[k] * sx * rise;
        jy = c.peakY[k] * sy * rise;
        return;
    }
    const float inv = 1.0f / sigma;
    const float w = sigma - 1.0f, w2 = w * w;
    const float qx = sx * inv, qy = sy * inv;
    jx = sigma >= c.endX[k] ? c.tailX[k] * qx : (c.peakX[k] + w2 * (c.fall2X[k] + c.fall3X[k] * w)) * qx;
    jy = sigma >= c.endY[k] ? c.tailY[k] * qy : (c.peakY[k] + w2 * (c.fall2Y[k] + c.fall3Y[k] * w)) * qy;
}

// Whether the wheels roll free for the whole step: no brake, and below the extremum no impulse can
// reach its limit. Below it an impulse is at most twice peak × slip, the slip at most the speed
// over the floor (the arctangent never exceeds its ratio) over the extremum slip, so the limit,
// stop × speed, cannot bind while 2 × peak / (extremum slip × floor) stays under stop; the margin
// covers rounding.
bool FreeRolling(const TyreConstants& c, int wheels) {
    constexpr float kBound = 1.01f * 2.0f / VehicleSolver::kSlipSpeedFloor;
    for (int k = 0; k < wheels; ++k) {
        if (c.brakeStop[k] != 0.0f) return false;
        if (kBound * c.peakX[k] * c.invExX[k] > c.stopX[k] || kBound * c.peakY[k] * c.invExY[k] > c.stopY[k])
            return false;
    }
    return true;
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
// The sub-step loop for exactly four grounded wheels, one wheel per SSE lane: the generic loop's
// arithmetic, without its branches, and with the contact-velocity update summed as a tree.
struct FourWheels {
    __m128 keepR, driveR, keep, drive, turn, brakeStop, invExX, stopX, stopY;
    __m128 peakX, fall2X, fall3X, endX, tailX;
    __m128 peakY, fall2Y, fall3Y, endY, tailY;
    __m128 atanY[6], halfPiY, shortY[2];
    __m128 kx[8], ky[8];    // column r of K for the forward rows and for the sideways rows
    __m128 driftX, driftY;  // contact velocity change over a sub-step from the other forces (m/s)
};

inline __m128 Abs4(__m128 v) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), v); }
inline __m128 Select4(__m128 mask, __m128 a, __m128 b) {
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// Through the integer shuffle, which leaves its source alone: SSE's own shuffle overwrites it,
// and every broadcast would need a copy first.
template <int Lane>
inline __m128 Broadcast(__m128 v) {
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(v), _MM_SHUFFLE(Lane, Lane, Lane, Lane)));
}

// As Angle, lane by lane; the long polynomial only runs where some lane needs it, and its
// wide-angle division and last step only where some lane is wider than 45 degrees.
inline __m128 Angle4(const FourWheels& c, __m128 sideways, __m128 m, __m128 ratio) {
    const __m128 small = _mm_cmple_ps(sideways, _mm_mul_ps(m, _mm_set1_ps(VehicleSolver::kShortAtanRange)));
    const int smallLanes = _mm_movemask_ps(small);
    if (smallLanes == 0xF) {
        const __m128 t = ratio;
        return _mm_add_ps(_mm_mul_ps(t, c.shortY[0]), _mm_mul_ps(_mm_mul_ps(t, c.shortY[1]), _mm_mul_ps(t, t)));
    }
    const __m128 wide = _mm_cmpgt_ps(sideways, m);
    const bool anyWide = _mm_movemask_ps(wide) != 0;
    const __m128 t = anyWide ? Select4(wide, _mm_div_ps(m, sideways), ratio) : ratio;
    const __m128 u = _mm_mul_ps(t, t);
    const __m128 u2 = _mm_mul_ps(u, u);
    const __m128 tu2 = _mm_mul_ps(t, u2);
    const __m128 tu4 = _mm_mul_ps(tu2, u2);
    const __m128 q0 = _mm_add_ps(c.atanY[0], _mm_mul_ps(c.atanY[1], u));
    const __m128 q1 = _mm_add_ps(c.atanY[2], _mm_mul_ps(c.atanY[3], u));
    const __m128 q2 = _mm_add_ps(c.atanY[4], _mm_mul_ps(c.atanY[5], u));
    const __m128 tp = _mm_add_ps(_mm_add_ps(_mm_mul_ps(t, q0), _mm_mul_ps(tu2, q1)), _mm_mul_ps(tu4, q2));
    const __m128 angle = anyWide ? Select4(wide, _mm_sub_ps(c.halfPiY, tp), tp) : tp;
    if (smallLanes == 0) return angle;
    // Small lanes are never wide, so t is their ratio there.
    const __m128 shortAngle = _mm_add_ps(_mm_mul_ps(t, c.shortY[0]), _mm_mul_ps(_mm_mul_ps(t, c.shortY[1]), u));
    return Select4(small, shortAngle, angle);
}

// Impulse beyond the extremum, as in CombinedGrip: q is the slip over sigma.
inline __m128 Fall4(__m128 sigma, __m128 w, __m128 w2, __m128 q, __m128 peak, __m128 fall2, __m128 fall3, __m128 end,
                    __m128 tail) {
    const __m128 falling = _mm_add_ps(peak, _mm_mul_ps(w2, _mm_add_ps(fall2, _mm_mul_ps(fall3, w))));
    return Select4(_mm_cmpge_ps(sigma, end), _mm_mul_ps(tail, q), _mm_mul_ps(falling, q));
}

// What a sub-step measures from the contact velocities and the spin, one wheel per lane.
struct Slips4 {
    __m128 omega;    // spin after the damping and the motor (rad/s)
    __m128 sliding;  // patch speed over the ground (m/s)
    __m128 floor;    // forward speed, at least the slip speed floor (m/s)
    __m128 sx, sy;   // slips, in extremum slips
    __m128 sigma;    // their combined curve position
    __m128 rise;     // 2 − sigma: the curve over sigma below the extremum is peak × slip × rise
    __m128 below;    // lanes below the extremum
    bool allBelow;
};

[[gnu::always_inline]] inline Slips4 Measure4(const FourWheels& c, __m128 ux, __m128 uy, __m128 spin) {
    Slips4 s;
    s.omega = _mm_add_ps(_mm_mul_ps(spin, c.keep), c.drive);
    const __m128 rim = _mm_add_ps(_mm_mul_ps(spin, c.keepR), c.driveR);
    s.sliding = _mm_sub_ps(ux, rim);
    s.floor = _mm_max_ps(Abs4(ux), _mm_set1_ps(VehicleSolver::kSlipSpeedFloor));
    const __m128 ay = Abs4(uy);
    const __m128 ax = _mm_mul_ps(Abs4(s.sliding), c.invExX);
    s.sx = _mm_div_ps(ax, s.floor);
    s.sy = Angle4(c, ay, s.floor, _mm_div_ps(ay, s.floor));
    s.sigma = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(s.sx, s.sx), _mm_mul_ps(s.sy, s.sy)));
    s.rise = _mm_sub_ps(_mm_set1_ps(2.0f), s.sigma);
    s.below = _mm_cmplt_ps(s.sigma, _mm_set1_ps(1.0f));
    s.allBelow = _mm_movemask_ps(s.below) == 0xF;
    return s;
}

// Peaks with the impulses' signs, for a free sub-step: −copysign(peak × slip, velocity).
[[gnu::always_inline]] inline void SignedPeaks4(const FourWheels& c, const Slips4& s, __m128 uy, __m128& px,
                                                __m128& py) {
    const __m128 sign = _mm_set1_ps(-0.0f);
    px = _mm_xor_ps(_mm_mul_ps(c.peakX, s.sx), _mm_andnot_ps(s.sliding, sign));
    py = _mm_xor_ps(_mm_mul_ps(c.peakY, s.sy), _mm_andnot_ps(uy, sign));
}

// The impulses of a sub-step that is not free: past the extremum the falling curve, and each
// limited so that its contact is not pushed past standing still; they oppose the sliding:
// −copysign(min(impulse, limit), velocity).
[[gnu::always_inline]] inline void Impulses4(const FourWheels& c, const Slips4& s, __m128 uy, __m128& jx, __m128& jy) {
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 fx = _mm_mul_ps(_mm_mul_ps(c.peakX, s.sx), s.rise);
    __m128 fy = _mm_mul_ps(_mm_mul_ps(c.peakY, s.sy), s.rise);
    if (!s.allBelow) {
        const __m128 inv = _mm_div_ps(one, _mm_max_ps(s.sigma, one));  // lanes below take the rise
        const __m128 w = _mm_sub_ps(s.sigma, one);
        const __m128 w2 = _mm_mul_ps(w, w);
        const __m128 gx = Fall4(s.sigma, w, w2, _mm_mul_ps(s.sx, inv), c.peakX, c.fall2X, c.fall3X, c.endX, c.tailX);
        const __m128 gy = Fall4(s.sigma, w, w2, _mm_mul_ps(s.sy, inv), c.peakY, c.fall2Y, c.fall3Y, c.endY, c.tailY);
        fx = Select4(s.below, fx, gx);
        fy = Select4(s.below, fy, gy);
    }
    jx = _mm_xor_ps(_mm_min_ps(fx, _mm_mul_ps(Abs4(s.sliding), c.stopX)), _mm_andnot_ps(s.sliding, sign));
    jy = _mm_xor_ps(_mm_min_ps(fy, _mm_mul_ps(Abs4(uy), c.stopY)), _mm_andnot_ps(uy, sign));
}

// The spin after the brake, which never reverses it.
[[gnu::always_inline]] inline __m128 Braked4(const FourWheels& c, __m128 spin) {
    const __m128 left = _mm_max_ps(_mm_sub_ps(Abs4(spin), c.brakeStop), _mm_setzero_ps());
    return _mm_or_ps(left, _mm_and_ps(spin, _mm_set1_ps(-0.0f)));
}

// What changes from sub-step to sub-step, one wheel per lane.
struct FourWheelState {
    __m128 ux, uy;      // contact velocities, forward and sideways (m/s)
    __m128 spin;        // rad/s
    __m128 sumX, sumY;  // impulses so far (N·s)
};

// One sub-step; the last one also gives what the slips are made of. Free: no wheel brakes and no
// impulse limit can bind below the extremum (see FreeRolling), so while every wheel is below it
// the impulses are rise × a signed peak, and the contact-velocity change is summed over the four
// rises with their coefficients worked out while the square root runs.
template <bool Last, bool Free>
[[gnu::always_inline]] inline void SubStepFour(const FourWheels& c, FourWheelState& s, __m128* sliding_, __m128* floor_,
                                               __m128* sideways_) {
    const Slips4 m = Measure4(c, s.ux, s.uy, s.spin);
    if constexpr (Last) {
        *sliding_ = m.sliding;
        *floor_ = m.floor;
        *sideways_ = s.uy;
    }
    if (Free && m.allBelow) {
        __m128 px, py;
        SignedPeaks4(c, m, s.uy, px, py);
        const __m128 px0 = Broadcast<0>(px), py0 = Broadcast<0>(py), px1 = Broadcast<1>(px), py1 = Broadcast<1>(py);
        const __m128 px2 = Broadcast<2>(px), py2 = Broadcast<2>(py), px3 = Broadcast<3>(px), py3 = Broadcast<3>(py);
        const __m128 gx0 = _mm_add_ps(_mm_mul_ps(c.kx[0], px0), _mm_mul_ps(c.kx[1], py0));
        const __m128 gx1 = _mm_add_ps(_mm_mul_ps(c.kx[2], px1), _mm_mul_ps(c.kx[3], py1));
        const __m128 gx2 = _mm_add_ps(_mm_mul_ps(c.kx[4], px2), _mm_mul_ps(c.kx[5], py2));
        const __m128 gx3 = _mm_add_ps(_mm_mul_ps(c.kx[6], px3), _mm_mul_ps(c.kx[7], py3));
        const __m128 gy0 = _mm_add_ps(_mm_mul_ps(c.ky[0], px0), _mm_mul_ps(c.ky[1], py0));
        const __m128 gy1 = _mm_add_ps(_mm_mul_ps(c.ky[2], px1), _mm_mul_ps(c.ky[3], py1));
        const __m128 gy2 = _mm_add_ps(_mm_mul_ps(c.ky[4], px2), _mm_mul_ps(c.ky[5], py2));
        const __m128 gy3 = _mm_add_ps(_mm_mul_ps(c.ky[6], px3), _mm_mul_ps(c.ky[7], py3));
        const __m128 jx = _mm_mul_ps(px, m.rise);
        const __m128 jy = _mm_mul_ps(py, m.rise);
        s.sumX = _mm_add_ps(s.sumX, jx);
        s.sumY = _mm_add_ps(s.sumY, jy);
        s.spin = _mm_sub_ps(m.omega, _mm_mul_ps(jx, c.turn));
        const __m128 r0 = Broadcast<0>(m.rise), r1 = Broadcast<1>(m.rise), r2 = Broadcast<2>(m.rise),
                     r3 = Broadcast<3>(m.rise);
        const __m128 dx = _mm_add_ps(_mm_add_ps(_mm_mul_ps(gx0, r0), _mm_mul_ps(gx1, r1)),
                                     _mm_add_ps(_mm_mul_ps(gx2, r2), _mm_mul_ps(gx3, r3)));
        const __m128 dy = _mm_add_ps(_mm_add_ps(_mm_mul_ps(gy0, r0), _mm_mul_ps(gy1, r1)),
                                     _mm_add_ps(_mm_mul_ps(gy2, r2), _mm_mul_ps(gy3, r3)));
        s.ux = _mm_add_ps(_mm_add_ps(s.ux, c.driftX), dx);
        s.uy = _mm_add_ps(_mm_add_ps(s.uy, c.driftY), dy);
        return;
    }
    __m128 jx, jy;
    Impulses4(c, m, s.uy, jx, jy);
    s.sumX = _mm_add_ps(s.sumX, jx);
    s.sumY = _mm_add_ps(s.sumY, jy);
    // Spin after the road's torque, then the brake.
    s.spin = Braked4(c, _mm_sub_ps(m.omega, _mm_mul_ps(jx, c.turn)));
    // Contact velocities through the body, the products summed pairwise.
    const __m128 bx0 = Broadcast<0>(jx), by0 = Broadcast<0>(jy), bx1 = Broadcast<1>(jx), by1 = Broadcast<1>(jy);
    const __m128 bx2 = Broadcast<2>(jx), by2 = Broadcast<2>(jy), bx3 = Broadcast<3>(jx), by3 = Broadcast<3>(jy);
    const __m128 dx = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(c.kx[0], bx0), _mm_mul_ps(c.kx[1], by0)),
                                            _mm_add_ps(_mm_mul_ps(c.kx[2], bx1), _mm_mul_ps(c.kx[3], by1))),
                                 _mm_add_ps(_mm_add_ps(_mm_mul_ps(c.kx[4], bx2), _mm_mul_ps(c.kx[5], by2)),
                                            _mm_add_ps(_mm_mul_ps(c.kx[6], bx3), _mm_mul_ps(c.kx[7], by3))));
    const __m128 dy = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(c.ky[0], bx0), _mm_mul_ps(c.ky[1], by0)),
                                            _mm_add_ps(_mm_mul_ps(c.ky[2], bx1), _mm_mul_ps(c.ky[3], by1))),
                                 _mm_add_ps(_mm_add_ps(_mm_mul_ps(c.ky[4], bx2), _mm_mul_ps(c.ky[5], by2)),
                                            _mm_add_ps(_mm_mul_ps(c.ky[6], bx3), _mm_mul_ps(c.ky[7], by3))));
    s.ux = _mm_add_ps(_mm_add_ps(s.ux, c.driftX), dx);
    s.uy = _mm_add_ps(_mm_add_ps(s.uy, c.driftY), dy);
}

template <bool Free>
void RunFour(const FourWheels& c, int n, float (&u)[16], float* spinOut, float* impulseXOut, float* impulseYOut,
             float* slidingOut, float* floorOut, float* sidewaysOut) {
    FourWheelState s{_mm_setr_ps(u[0], u[2], u[4], u[6]), _mm_setr_ps(u[1], u[3], u[5], u[7]), _mm_loadu_ps(spinOut),
                     _mm_setzero_ps(), _mm_setzero_ps()};

    for (int i = 1; i < n; ++i) SubStepFour<false, Free>(c, s, nullptr, nullptr, nullptr);
    __m128 sliding, floor, sideways;
    SubStepFour<true, Free>(c, s, &sliding, &floor, &sideways);
    _mm_storeu_ps(spinOut, s.spin);
    _mm_storeu_ps(impulseXOut, s.sumX);
    _mm_storeu_ps(impulseYOut, s.sumY);
    _mm_storeu_ps(slidingOut, sliding);
    _mm_storeu_ps(floorOut, floor);
    _mm_storeu_ps(sidewaysOut, sideways);
    alignas(16) float x[4], y[4];
    _mm_store_ps(x, s.ux);
    _mm_store_ps(y, s.uy);
    for (int k = 0; k < 4; ++k) {
        u[2 * k] = x[k];
        u[2 * k + 1] = y[k];
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define ZORVIK_WIDE_LANES 1
// The four-wheel loop again with 256-bit lanes where the CPU has them: the contact velocities of
// all eight rows side by side, forward rows low and sideways rows high, so the update through the
// body takes eight products instead of thirty-two. Every lane sums the same products in the same
// order as the 128-bit loop (a + b and b + a round alike), so both give the same bits.
struct WideRows {
    // Wheel k's pair of columns through K, lined up with its impulses [jx | jy] and with them
    // swapped [jy | jx]: low lanes give forward rows, high lanes sideways rows.
    __m256 straight[4], crossed[4];
    __m256 drift;  // [driftX | driftY]
};

[[gnu::target("avx")]] inline __m256 Join(__m128 low, __m128 high) {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
}

// Per wheel k, what its pair of row values x = [x_forward | x_sideways] does to all eight
// contacts: the forward row's products plus the sideways row's. Both joins are made straight from
// the halves, so neither lane crossing waits on the other.
struct WheelPairs {
    __m256 k[4];
};
[[gnu::target("avx"), gnu::always_inline]] inline WheelPairs Pairs(const WideRows& w, __m128 forward, __m128 sideways,
                                                                   __m256& joined) {
    joined = Join(forward, sideways);
    const __m256 swapped = Join(sideways, forward);
    return {{_mm256_add_ps(_mm256_mul_ps(w.straight[0], _mm256_permute_ps(joined, 0x00)),
                           _mm256_mul_ps(w.crossed[0], _mm256_permute_ps(swapped, 0x00))),
             _mm256_add_ps(_mm256_mul_ps(w.straight[1], _mm256_permute_ps(joined, 0x55)),
                           _mm256_mul_ps(w.crossed[1], _mm256_permute_ps(swapped, 0x55))),
             _mm256_add_ps(_mm256_mul_ps(w.straight[2], _mm256_permute_ps(joined, 0xAA)),
                           _mm256_mul_ps(w.crossed[2], _mm256_permute_ps(swapped, 0xAA))),
             _mm256_add_ps(_mm256_mul_ps(w.straight[3], _mm256_permute_ps(joined, 0xFF)),
                           _mm256_mul_ps(w.crossed[3], _mm256_permute_ps(swapped, 0xFF)))}};
}

// As SubStepFour, with the contact velocities u = [ux | uy] in one register.
template <bool Last, bool Free, bool Braking>
[[gnu::target("avx"), gnu::always_inline]] inline void SubStepWide(const FourWheels& c, const WideRows& w, __m256& u,
                                                                   __m128& spin, __m256& sum, __m128* sliding_,
                                                                   __m128* floor_, __m128* sideways_) {
    const __m128 ux = _mm256_castps256_ps128(u);
    const __m128 uy = _mm256_extractf128_ps(u, 1);
    const Slips4 m = Measure4(c, ux, uy, spin);
    if constexpr (Last) {
        *sliding_ = m.sliding;
        *floor_ = m.floor;
        *sideways_ = uy;
    }
    if (Free && m.allBelow) {
        __m128 px, py;
        SignedPeaks4(c, m, uy, px, py);
        // [gx_k | gy_k]: what wheel k's impulses per unit of rise do to every contact.
        __m256 p;
        const WheelPairs g = Pairs(w, px, py, p);
        const __m256 r = Join(m.rise, m.rise);
        const __m256 j = _mm256_mul_ps(p, r);
        sum = _mm256_add_ps(sum, j);
        spin = _mm_sub_ps(m.omega, _mm_mul_ps(_mm256_castps256_ps128(j), c.turn));
        const __m256 du = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(g.k[0], _mm256_permute_ps(r, 0x00)),
                                                      _mm256_mul_ps(g.k[1], _mm256_permute_ps(r, 0x55))),
                                        _mm256_add_ps(_mm256_mul_ps(g.k[2], _mm256_permute_ps(r, 0xAA)),
                                                      _mm256_mul_ps(g.k[3], _mm256_permute_ps(r, 0xFF))));
        u = _mm256_add_ps(_mm256_add_ps(u, w.drift), du);
        return;
    }
    __m128 jx, jy;
    Impulses4(c, m, uy, jx, jy);
    const __m128 turned = _mm_sub_ps(m.omega, _mm_mul_ps(jx, c.turn));
    // With no brake on, the brake's steps would leave the spin as it is.
    spin = Braking ? Braked4(c, turned) : turned;
    __m256 j;
    const WheelPairs d = Pairs(w, jx, jy, j);
    sum = _mm256_add_ps(sum, j);
    const __m256 du = _mm256_add_ps(_mm256_add_ps(d.k[0], d.k[1]), _mm256_add_ps(d.k[2], d.k[3]));
    u = _mm256_add_ps(_mm256_add_ps(u, w.drift), du);
}

// Braking: some wheel's brake takes spin away (a free loop never brakes).
template <bool Free, bool Braking>
[[gnu::target("avx")]] void RunFourWide(const FourWheels& c, int n, float (&u)[16], float* spinOut, float* impulseXOut,
                                        float* impulseYOut, float* slidingOut, float* floorOut, float* sidewaysOut) {
    WideRows w;
    for (int k = 0; k < 4; ++k) {
        w.straight[k] = Join(c.kx[2 * k], c.ky[2 * k + 1]);
        w.crossed[k] = Join(c.kx[2 * k + 1], c.ky[2 * k]);
    }
    w.drift = Join(c.driftX, c.driftY);
    __m256 v = Join(_mm_setr_ps(u[0], u[2], u[4], u[6]), _mm_setr_ps(u[1], u[3], u[5], u[7]));
    __m128 spin = _mm_loadu_ps(spinOut);
    __m256 sum = _mm256_setzero_ps();  // [sumX | sumY]
    for (int i = 1; i < n; ++i) SubStepWide<false, Free, Braking>(c, w, v, spin, sum, nullptr, nullptr, nullptr);
    __m128 sliding, floor, sideways;
    SubStepWide<true, Free, Braking>(c, w, v, spin, sum, &sliding, &floor, &sideways);
    _mm_storeu_ps(spinOut, spin);
    _mm_storeu_ps(impulseXOut, _mm256_castps256_ps128(sum));
    _mm_storeu_ps(impulseYOut, _mm256_extractf128_ps(sum, 1));
    _mm_storeu_ps(slidingOut, sliding);
    _mm_storeu_ps(floorOut, floor);
    _mm_storeu_ps(sidewaysOut, sideways);
    alignas(32) float out[8];
    _mm256_store_ps(out, v);
    for (int k = 0; k < 4; ++k) {
        u[2 * k] = out[k];
        u[2 * k + 1] = out[4 + k];
    }
}

bool HasWideLanes() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}
#endif
#endif

}  // namespace

bool VehicleSolver::WideLanes() {
#if defined(ZORVIK_WIDE_LANES)
    return HasWideLanes();
#else
    return false;
#endif
}

float VehicleSolver::SlipAngle(float y, float x) {
    static const TyreConstants unit = [] {
        TyreConstants c{};
        for (int i = 0; i < 6; ++i) c.atanY[i][0] = kAtan[i];
        for (int i = 0; i < 2; ++i) c.shortY[i][0] = kShortAtan[i];
        c.halfPiY[0] = kHalfPi;
        return c;
    }();
    return Angle(unit, 0, y, x, y / x);
}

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

    // K[r][c]: change of contact velocity c per unit impulse on row r, through the body (nearly
    // symmetric; stored by impulse row so that the four-wheel loop loads its columns whole).
    alignas(32) float K[kMaxRows][kMaxRows] = {};
    alignas(32) float u[kMaxRows] = {};      // contact velocities relative to the ground (m/s)
    alignas(32) float drift[kMaxRows] = {};  // their change over a sub-step from the other forces (m/s)
    for (int r = 0; r < rows; ++r) {
        const Vector3 linR = Vector3::Scale(linear[r], body.linearFactor) * body.inverseMass;
        const Vector3 angR = Apply(body.inverseInertia, angular[r]);
        for (int c = 0; c < rows; ++c) K[r][c] = Vector3::Dot(linear[c], linR) + Vector3::Dot(angular[c], angR);
        const TyreContact& w = wheels[index[r / 2]];
        u[r] =
            Vector3::Dot(linear[r], body.velocity - w.groundVelocity) + Vector3::Dot(angular[r], body.angularVelocity);
        drift[r] =
            h * (Vector3::Dot(linear[r], body.acceleration) + Vector3::Dot(angular[r], body.angularAcceleration));
    }

    // Per-wheel constants. Every row's impulse is limited so that, even with all rows pushing at
    // once, no contact velocity is driven past zero: the limit divides by the row's absolute sum
    // through K (a Gershgorin bound, so the update never overshoots), plus the wheel's own spin
    // inertia on the forward row.
    TyreConstants c{};
    for (int k = 0; k < grounded; ++k) {
        const TyreContact& w = wheels[index[k]];
        const float invInertia = w.inertia > 0.0f ? 1.0f / w.inertia : 0.0f;
        c.keep[k] = 1.0f - h * w.dampingRate * invInertia;
        c.drive[k] = h * w.motorTorque * invInertia;
        c.keepR[k] = c.keep[k] * w.radius;
        c.driveR[k] = c.drive[k] * w.radius;
        c.turn[k] = w.radius * invInertia;
        c.brakeStop[k] = w.brakeTorque * h * invInertia;
        PrepareCurve(w.forwardCurve, h * w.forwardCurve.stiffness * w.load, c.invExX[k], c.peakX[k], c.fall2X[k],
                     c.fall3X[k], c.endX[k], c.tailX[k]);
        PrepareCurve(w.sidewaysCurve, h * w.sidewaysCurve.stiffness * w.load, c.invExY[k], c.peakY[k], c.fall2Y[k],
                     c.fall3Y[k], c.endY[k], c.tailY[k]);
        const float invExY = c.invExY[k];
        for (int i = 0; i < 6; ++i) c.atanY[i][k] = kAtan[i] * invExY;
        for (int i = 0; i < 2; ++i) c.shortY[i][k] = kShortAtan[i] * invExY;
        c.halfPiY[k] = kHalfPi * invExY;
        float sumX = w.radius * w.radius * invInertia, sumY = 0.0f;
        for (int r = 0; r < rows; ++r) {
            sumX += std::fabs(K[r][2 * k]);
            sumY += std::fabs(K[r][2 * k + 1]);
        }
        c.stopX[k] = sumX > 1e-9f ? 1.0f / sumX : 0.0f;
        c.stopY[k] = sumY > 1e-9f ? 1.0f / sumY : 0.0f;
    }

    // Wheels in the air only spin under their torques: the damping and the motor as on the ground,
    // then the brake, which never reverses the spin.
    for (TyreContact& w : wheels) {
        if (w.grounded) continue;
        const float invI = w.inertia > 0.0f ? 1.0f / w.inertia : 0.0f;
        const float keep = 1.0f - h * w.dampingRate * invI, drive = h * w.motorTorque * invI;
        const float stop = w.brakeTorque * h * invI;
        float spin = w.spin;
        if (stop == 0.0f) {
            for (int s = 0; s < n; ++s) spin = spin * keep + drive;
        } else {
            for (int s = 0; s < n; ++s) {
                spin = spin * keep + drive;
                spin = std::fabs(spin) <= stop ? 0.0f : spin - std::copysign(stop, spin);
            }
        }
        w.spin = spin;
        w.forwardSlip = w.sidewaysSlip = 0.0f;
    }
    if (grounded == 0) return;

    // Out of the last sub-step, for the slips: patch speed, forward speed floor, sideways speed (m/s).
    std::array<float, kMaxGroundedWheels> spin{}, impulseX{}, impulseY{}, lastSliding{}, lastFloor{}, lastSideways{};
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
                const int rx = 2 * k, ry = 2 * k + 1;
                const float omega = spin[k] * c.keep[k] + c.drive[k];
                const float vx = u[rx];
                const float vy = u[ry];
                const float sliding = vx - (spin[k] * c.keepR[k] + c.driveR[k]);  // patch speed over the ground (m/s)
                const float m = std::max(std::fabs(vx), kSlipSpeedFloor);
                const float ax = std::fabs(sliding) * c.invExX[k], ay = std::fabs(vy);
                const float sx = ax / m;
                const float sy = Angle(c, k, ay, m, ay / m);
                float fx, fy;
                CombinedGrip(c, k, sx, sy, fx, fy);
                lastSliding[k] = sliding;
                lastFloor[k] = m;
                lastSideways[k] = vy;
                const float jx = -std::copysign(std::min(fx, std::fabs(sliding) * c.stopX[k]), sliding);
                const float jy = -std::copysign(std::min(fy, std::fabs(vy) * c.stopY[k]), vy);
                impulse[rx] = jx;
                impulse[ry] = jy;
                impulseX[k] += jx;
                impulseY[k] += jy;
                // The brake acts last, so a locked wheel stays locked whatever the road does to it.
                const float turned = omega - jx * c.turn[k];
                spin[k] = std::fabs(turned) <= c.brakeStop[k] ? 0.0f : turned - std::copysign(c.brakeStop[k], turned);
            }
            for (int i = 0; i < R; ++i) {
                float du = 0.0f;
                for (int r = 0; r < R; ++r) du += K[r][i] * impulse[r];
                u[i] = (u[i] + drift[i]) + du;
            }
        }
    };
#if defined(__SSE2__)
    if (rows == 8 && path != Path::Generic) {
        FourWheels f;
        f.keepR = _mm_load_ps(c.keepR);
        f.driveR = _mm_load_ps(c.driveR);
        f.keep = _mm_load_ps(c.keep);
        f.drive = _mm_load_ps(c.drive);
        f.turn = _mm_load_ps(c.turn);
        f.brakeStop = _mm_load_ps(c.brakeStop);
        f.invExX = _mm_load_ps(c.invExX);
        f.stopX = _mm_load_ps(c.stopX);
        f.stopY = _mm_load_ps(c.stopY);
        f.peakX = _mm_load_ps(c.peakX);
        f.fall2X = _mm_load_ps(c.fall2X);
        f.fall3X = _mm_load_ps(c.fall3X);
        f.endX = _mm_load_ps(c.endX);
        f.tailX = _mm_load_ps(c.tailX);
        f.peakY = _mm_load_ps(c.peakY);
        f.fall2Y = _mm_load_ps(c.fall2Y);
        f.fall3Y = _mm_load_ps(c.fall3Y);
        f.endY = _mm_load_ps(c.endY);
        f.tailY = _mm_load_ps(c.tailY);
        for (int i = 0; i < 6; ++i) f.atanY[i] = _mm_load_ps(c.atanY[i]);
        f.halfPiY = _mm_load_ps(c.halfPiY);
        for (int i = 0; i < 2; ++i) f.shortY[i] = _mm_load_ps(c.shortY[i]);
        // Forward rows are the even contact velocities, sideways rows the odd ones.
        for (int r = 0; r < 8; ++r) {
            const __m128 lo = _mm_load_ps(K[r]), hi = _mm_load_ps(K[r] + 4);
            f.kx[r] = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
            f.ky[r] = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
        }
        const __m128 dlo = _mm_load_ps(drift), dhi = _mm_load_ps(drift + 4);
        f.driftX = _mm_shuffle_ps(dlo, dhi, _MM_SHUFFLE(2, 0, 2, 0));
        f.driftY = _mm_shuffle_ps(dlo, dhi, _MM_SHUFFLE(3, 1, 3, 1));
        const bool free = FreeRolling(c, 4);
        auto loop = free ? &RunFour<true> : &RunFour<false>;
#if defined(ZORVIK_WIDE_LANES)
        if (path == Path::Fastest && HasWideLanes()) {
            const bool braking = std::any_of(c.brakeStop, c.brakeStop + 4, [](float b) { return b != 0.0f; });
            loop = free ? &RunFourWide<true, false> : braking ? &RunFourWide<false, true> : &RunFourWide<false, false>;
        }
#endif
        loop(f, n, u, spin.data(), impulseX.data(), impulseY.data(), lastSliding.data(), lastFloor.data(),
             lastSideways.data());
    } else {
        run(std::integral_constant<int, 0>{});
    }
#else
    if (rows == 8 && path != Path::Generic) {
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
        w.forwardSlip = lastSliding[k] / lastFloor[k];
        w.sidewaysSlip = std::atan(lastSideways[k] / lastFloor[k]);
    }
}

}  // namespace Engine
