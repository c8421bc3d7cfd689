#include "engine/physics/VehicleSolver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int kMaxRows = 2 * VehicleSolver::kMaxGroundedWheels;

Vector3 Apply(const Vector3 (&rows)[3], Vector3 v) {
    return {Vector3::Dot(rows[0], v), Vector3::Dot(rows[1], v), Vector3::Dot(rows[2], v)};
}

// Grip fractions (force per newton of load, stiffness included) under combined slip: the
// normalised slips share one curve position, each direction gets its part of it. With one slip
// zero this is exactly the plain curve of the other.
void CombinedGrip(const TyreContact& w, float slip, float angle, float& gripX, float& gripY) {
    const float ex = std::max(w.forwardCurve.extremumSlip, 1e-4f);
    const float ey = std::max(w.sidewaysCurve.extremumSlip, 1e-4f);
    const float sx = std::fabs(slip) / ex;
    const float sy = std::fabs(angle) / ey;
    const float sigma = std::sqrt(sx * sx + sy * sy);
    if (sigma <= 0.0f) {
        gripX = gripY = 0.0f;
        return;
    }
    const float inv = 1.0f / sigma;
    gripX = w.forwardCurve.Evaluate(sigma * ex) * w.forwardCurve.stiffness * sx * inv;
    gripY = w.sidewaysCurve.Evaluate(sigma * ey) * w.sidewaysCurve.stiffness * sy * inv;
}

// The brake takes spin away but never turns the wheel the other way.
float Brake(float spin, float brakeTorque, float h, float inverseInertia) {
    const float stop = brakeTorque * h * inverseInertia;
    if (std::fabs(spin) <= stop) return 0.0f;
    return spin - std::copysign(stop, spin);
}

}  // namespace

void VehicleSolver::Solve(const VehicleBodyState& body, std::span<TyreContact> wheels, float dt, int substeps) {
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

    // Per-wheel constants: the largest force each row may take in one sub-step per m/s of sliding.
    std::array<float, kMaxGroundedWheels> stopX{}, stopY{}, invInertia{};
    for (int k = 0; k < grounded; ++k) {
        const TyreContact& w = wheels[index[k]];
        invInertia[k] = w.inertia > 0.0f ? 1.0f / w.inertia : 0.0f;
        const float ex = K[2 * k][2 * k] + w.radius * w.radius * invInertia[k];
        const float ey = K[2 * k + 1][2 * k + 1];
        stopX[k] = ex > 1e-9f ? 1.0f / (h * ex) : 0.0f;
        stopY[k] = ey > 1e-9f ? 1.0f / (h * ey) : 0.0f;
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

    for (int s = 0; s < n; ++s) {
        for (int r = 0; r < rows; ++r) u[r] += h * drift[r];
        for (int k = 0; k < grounded; ++k) {
            const TyreContact& w = wheels[index[k]];
            const int rx = 2 * k, ry = 2 * k + 1;
            const float invI = invInertia[k];
            float omega = spin[k] + h * (w.motorTorque - w.dampingRate * spin[k]) * invI;

            const float vx = u[rx];
            const float vy = u[ry];
            const float inv = 1.0f / std::max(std::fabs(vx), kSlipSpeedFloor);
            const float sliding = vx - omega * w.radius;  // patch speed over the ground (m/s)
            const float slip = sliding * inv;
            const float tanAngle = vy * inv;
            float gripX, gripY;
            CombinedGrip(w, slip, std::atan(tanAngle), gripX, gripY);
            lastSlip[k] = slip;
            lastTan[k] = tanAngle;

            const float fx = -std::copysign(std::min(gripX * w.load, std::fabs(sliding) * stopX[k]), sliding);
            const float jx = h * fx;
            for (int c = 0; c < rows; ++c) u[c] += K[rx][c] * jx;
            omega -= jx * w.radius * invI;

            const float vyNow = u[ry];
            const float fy = -std::copysign(std::min(gripY * w.load, std::fabs(vyNow) * stopY[k]), vyNow);
            const float jy = h * fy;
            for (int c = 0; c < rows; ++c) u[c] += K[ry][c] * jy;

            // The brake acts last, so a locked wheel stays locked whatever the road does to it.
            spin[k] = Brake(omega, w.brakeTorque, h, invI);
            impulseX[k] += jx;
            impulseY[k] += jy;
        }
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
