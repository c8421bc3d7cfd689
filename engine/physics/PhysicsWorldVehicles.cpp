// PhysicsWorld: vehicles. Each fixed step before Bullet's, every body with wheels casts its wheel
// rays, loads the suspensions and lets the tyre solver share out the tyre forces.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletGlue.h"
#include "engine/physics/BulletSpace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleSolver.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {
namespace {

using namespace PhysicsGlue;

// Shares mass among wheels so the body rests level: the least-squares split whose weighted
// wheel positions (body frame, relative to the centre of mass) balance at the centre of mass.
void SprungMasses(const std::vector<Vector3>& positions, float mass, std::vector<float>& out) {
    // Wheels share the mass equally until a better split is found, and a single wheel keeps it all
    // because one position leaves nothing to balance.
    const std::size_t n = positions.size();
    out.assign(n, n ? mass / static_cast<float>(n) : 0.0f);
    if (n < 2) return;
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    for (const Vector3& p : positions) {
        sx += p.x;
        sz += p.z;
        sxx += p.x * p.x;
        szz += p.z * p.z;
        sxz += p.x * p.z;
    }
    // Rows of A: 1, x, z. m = Aᵀ (A Aᵀ)⁻¹ (M, 0, 0); drop a direction the wheels do not span.
    const double N = static_cast<double>(n);
    double a[3][3] = {{N, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double coef[3] = {0, 0, 0};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // The determinant grows with the fourth power of the wheel spacing, so it is compared with a
    // quantity that grows the same way. The test then gives the same answer for a toy car and a
    // truck. The floor covers wheels that all sit at the centre of mass.
    const double scale = std::max(1e-9, (sxx + szz) * (sxx + szz) * N);
    if (std::fabs(det) > 1e-9 * scale) {
        // First column of the inverse times M.
        coef[0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det * mass;
        coef[1] = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det * mass;
        coef[2] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det * mass;
    } else {
        // Wheels on one line: balance along the line with the wider spread.
        const bool useX = (sxx - sx * sx / N) >= (szz - sz * sz / N);
        const double s1 = useX ? sx : sz, s2 = useX ? sxx : szz;
        // Two wheels at z = 1 and z = -3 under 1000 kg give s1 = -2, s2 = 10 and d2 = 16. So
        // coef[0] is 625 and coef[2] is 125, and the wheels carry 750 kg and 250 kg, which
        // balance: 750 × 1 = 250 × 3.
        const double d2 = N * s2 - s1 * s1;
        if (d2 > 1e-12) {
            coef[0] = s2 / d2 * mass;
            (useX ? coef[1] : coef[2]) = -s1 / d2 * mass;
        } else {
            coef[0] = mass / N;
        }
    }
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double m = coef[0] + coef[1] * positions[i].x + coef[2] * positions[i].z;
        // A wheel can push but not pull, so a negative share becomes zero and the rescaling below
        // restores the full mass. With wheels at z = 1 and z = 3, the raw shares of 1500 and -500
        // end as 1000 and 0.
        out[i] = static_cast<float>(std::max(m, 0.0));  // a centre of mass outside the wheels
        total += out[i];
    }
    if (total <= 0) {
        out.assign(n, mass / static_cast<float>(n));
        return;
    }
    for (float& m : out) m = static_cast<float>(m * mass / total);
}

}  // namespace

// Casts one wheel's suspension ray, filtered by the wheel's layer, and returns nothing when no
// surface is in reach. Pass nearby as true only after nearWheels has collected a region that
// contains this ray; otherwise the whole broadphase has to be searched.
std::optional<RaycastHit> PhysicsWorld::WheelRay(const WheelCollider& wheel, Vector3 origin, Vector3 direction,
                                                 float length, bool nearby) {
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * length);
    RayCollector collector(from, to, CollisionMask(wheel.gameObject().Layer()), false, wheel.body_, false);
    RayVisitor visitor(from, to, collector);
    if (nearby) {
        bullet_->nearWheels.RayTest(from, visitor);
    } else {
        bullet_->broadphase.rayTest(from, to, visitor);
    }
    if (collector.hits.empty()) return std::nullopt;
    return collector.Convert(collector.hits.front(), length);
}

void PhysicsWorld::StepVehicles(float dt) {
    for (Rigidbody* b : bodies_) {
        if (!b->wheels_.empty()) StepVehicle(*b, dt);
    }
    // Wheels without a simulated body only look for the ground.
    for (WheelCollider* w : wheels_) {
        // A wheel whose body is in the world is left to StepVehicle.
        if (w->body_ && w->body_->inWorld_) continue;
        if (!w->IsSimulated()) continue;
        const Transform& t = w->transform();
        const Vector3 up = t.Up();
        const auto hit = WheelRay(*w, t.TransformPoint(w->center_), -up, w->suspensionDistance_ + w->radius_);
        w->grounded_ = hit.has_value();
        // The ray runs from the top of the suspension to the bottom of the tyre, so taking off the
        // radius leaves the extension. With radius 0.4 and a hit at 0.55, the extension is 0.15; a
        // miss means the wheel hangs at full travel.
        w->extension_ =
            hit ? Mathf::Clamp(hit->distance - w->radius_, 0.0f, w->suspensionDistance_) : w->suspensionDistance_;
    }
}

// Runs one vehicle in passes: cast the rays and load the springs, solve the tyres, queue the
// resulting forces on the body, then store the wheels' spin and slip. It has to run before the
// pending forces are consumed, because it both reads them and adds to them.
void PhysicsWorld::StepVehicle(Rigidbody& b, float dt) {
    // The step's per-wheel lists keep their storage from car to car and step to step.
    VehicleScratch& scratch = vehicleScratch_;
    std::vector<WheelCollider*>& wheels = scratch.wheels;
    wheels.clear();
    for (WheelCollider* w : b.wheels_) {
        if (w->IsSimulated()) wheels.push_back(w);
    }
    if (wheels.empty()) return;
    const bool pushes = b.inWorld_ && b.body_ && !b.isKinematic_;
    // A sleeping body skips the tyre solver, so motor torque alone could never move a parked car
    // unless it were woken here.
    if (pushes && !b.body_->isActive()) {
        const bool driven =
            std::any_of(wheels.begin(), wheels.end(), [](const WheelCollider* w) { return w->motorTorque_ != 0; });
        if (driven) b.body_->activate(true);
    }
    const bool simulate = pushes && b.body_->isActive();

    const Transform& bt = b.transform();
    // Only the rotation is undone, so the wheel positions stay in metres along the body's axes
    // whatever the transform's scale is.
    const Quaternion inverse = Quaternion::Inverse(bt.Rotation());
    const Vector3 com = b.WorldCenterOfMass();
    const Vector3 v = b.velocity_;
    const Vector3 w = b.angularVelocity_;

    std::vector<Vector3>& localPositions = scratch.localPositions;
    localPositions.clear();
    for (WheelCollider* wheel : wheels) {
        const Vector3 p = wheel->transform().TransformPoint(wheel->center_);
        localPositions.push_back(inverse * (p - com));
    }
    std::vector<float>& sprung = scratch.sprung;
    SprungMasses(localPositions, b.mass_, sprung);

    std::vector<TyreContact>& contacts = scratch.contacts;
    std::vector<Vector3>& suspensionForce = scratch.suspensionForce;
    std::vector<Rigidbody*>& groundBodies = scratch.groundBodies;
    std::vector<Vector3>& contactPoints = scratch.contactPoints;
    // Resetting these lists matters because their storage is reused: a wheel that leaves the ray
    // loop early must not keep a force or ground body from an earlier vehicle.
    contacts.assign(wheels.size(), TyreContact{});
    suspensionForce.assign(wheels.size(), Vector3{});
    groundBodies.assign(wheels.size(), nullptr);
    contactPoints.assign(wheels.size(), Vector3{});
    const float g = gravity_.Magnitude();
    // Collects the forces already due this step, so that the solver balances the tyres against
    // them. Pending impulses are left out here because they enter as a velocity change further
    // down.
    Vector3 externalForce =
        b.pendingForce_ + b.pendingAcceleration_ * b.mass_ + (b.useGravity_ ? gravity_ * b.mass_ : Vector3{});
    Vector3 externalTorque = b.pendingTorque_;

    // The broadphase is walked once for all the wheel rays: the leaves near them, in a box round
    // the rays with room to spare for rounding.
    std::vector<Vector3>& rayOrigins = scratch.rayOrigins;
    std::vector<Vector3>& rayUps = scratch.rayUps;
    rayOrigins.clear();
    rayUps.clear();
    // The box starts inside out, so the first point sets both corners.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (WheelCollider* wheel : wheels) {
        const Transform& t = wheel->transform();
        const Vector3 origin = rayOrigins.emplace_back(t.TransformPoint(wheel->center_));
        const Vector3 up = rayUps.emplace_back(t.Up());
        for (const Vector3 end : {origin, origin - up * (wheel->suspensionDistance_ + wheel->radius_)}) {
            // Points are converted before the comparison, so the minimum and maximum are taken
            // along the axes the broadphase uses.
            lo.setMin(ToBullet(end));
            hi.setMax(ToBullet(end));
        }
    }
    constexpr btScalar kRegionMargin = 0.05f;  // m
    bullet_->nearWheels.Collect(bullet_->broadphase, lo - btVector3(kRegionMargin, kRegionMargin, kRegionMargin),
                                hi + btVector3(kRegionMargin, kRegionMargin, kRegionMargin));

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        wheel.sprungMass_ = sprung[i];
        const Transform& t = wheel.transform();
        const Vector3 up = rayUps[i];
        const Vector3 origin = rayOrigins[i];
        const auto hit = WheelRay(wheel, origin, -up, wheel.suspensionDistance_ + wheel.radius_, true);
        TyreContact& c = contacts[i];
        c.radius = wheel.radius_;
        // Moment of inertia of a solid disc, ½mr²: a 20 kg wheel of radius 0.4 m gives 1.6 kg·m².
        c.inertia = 0.5f * wheel.mass_ * wheel.radius_ * wheel.radius_;
        c.motorTorque = wheel.motorTorque_;
        c.brakeTorque = wheel.brakeTorque_;
        c.dampingRate = wheel.wheelDampingRate_;
        c.forwardCurve = wheel.forwardFriction_;
        c.sidewaysCurve = wheel.sidewaysFriction_;
        // Spin carries over from the previous step, which lets a wheel keep turning while it is
        // off the ground.
        c.spin = wheel.spin_;
        // These are the values for a wheel in the air. The contact in hit_ is not cleared, so its
        // point, normal and force only mean something while grounded_ is true.
        wheel.grounded_ = false;
        wheel.extension_ = wheel.suspensionDistance_;
        if (!hit) continue;

        // Travel stays unclamped for the spring, so a bottomed-out wheel pushes harder the deeper
        // it goes, while the published extension_ stays within its range.
        const float travel = hit->distance - wheel.radius_;  // below zero: bottomed out
        wheel.extension_ = Mathf::Clamp(travel, 0.0f, wheel.suspensionDistance_);
        const Vector3 n = hit->normal;
        const Vector3 steered = t.Rotation() * (Quaternion::Euler(0.0f, wheel.steerAngle_, 0.0f) * Vector3::Forward());
        const Vector3 forward = Vector3::ProjectOnPlane(steered, n).Normalized();
        // When the steered direction is parallel to the normal, nothing is left after the
        // projection and the tyre has no rolling direction. The wheel then counts as airborne,
        // though its extension_ is already set.
        if (forward.SqrMagnitude() == 0) continue;  // standing on a wall
        Rigidbody* ground = hit->rigidbody.Get();
        // The vehicle's own body, or one outside the world, is treated as fixed ground: it has no
        // velocity and receives no reaction.
        if (ground && (!ground->inWorld_ || ground == &b)) ground = nullptr;
        const Vector3 groundVelocity = ground ? ground->GetPointVelocity(hit->point) : Vector3{};

        const Vector3 relative = v + Vector3::Cross(w, hit->point - com) - groundVelocity;
        // Positive when the body moves away from the ground, which makes the damper lower the
        // load; compression raises it.
        const float extending = Vector3::Dot(relative, up);  // m/s
        const JointSpring& s = wheel.suspensionSpring_;
        const float rest = Mathf::Clamp01(s.targetPosition) * wheel.suspensionDistance_;
        // At the rest position the load is exactly the sprung weight, so the spring only handles
        // deviations from it. With 300 kg, g = 9.81, spring 35000, rest 0.15 and travel 0.10, the
        // load is 2943 + 1750 = 4693 N without damping. The lower limit stops the suspension from
        // pulling the car down.
        const float load = std::max(0.0f, sprung[i] * g + s.spring * (rest - travel) - s.damper * extending);

        // Raising this point towards the height of the centre of mass shortens the lever, so tyre
        // forces roll and pitch the body less.
        const Vector3 application = hit->point + up * wheel.forceAppPointDistance_;
        c.grounded = true;
        c.forward = forward;
        c.sideways = Vector3::Cross(n, forward);
        c.lever = application - com;
        c.groundVelocity = groundVelocity;
        c.load = load;
        suspensionForce[i] = up * load;
        // These sums only feed the solver. The body itself receives the suspension force once,
        // later, together with the tyre force.
        externalForce += suspensionForce[i];
        externalTorque += Vector3::Cross(c.lever, suspensionForce[i]);
        groundBodies[i] = ground;
        contactPoints[i] = hit->point;

        wheel.grounded_ = true;
        wheel.hit_.point = hit->point;
        wheel.hit_.normal = n;
        wheel.hit_.forwardDir = c.forward;
        wheel.hit_.sidewaysDir = c.sideways;
        wheel.hit_.force = load;
        wheel.hit_.collider = hit->collider;
    }

    if (simulate) {
        const btRigidBody& rb = *b.body_;
        const btMatrix3x3 invInertia = BulletSpace::MirrorTensor(rb.getInvInertiaTensorWorld());
        const btVector3 af = rb.getAngularFactor();
        const btVector3 lf = rb.getLinearFactor();
        VehicleBodyState state;
        state.inverseMass = 1.0f / b.mass_;
        state.linearFactor = {lf.x(), lf.y(), lf.z()};
        const float f[3] = {af.x(), af.y(), af.z()};  // frozen rotation axes, same in both spaces
        for (int r = 0; r < 3; ++r) {
            // Scaling by both factors clears the row and the column of a frozen axis. The tensor
            // stays symmetric, and torque neither turns that axis nor leaks through it into the
            // others.
            state.inverseInertia[r] = {f[r] * invInertia[r][0] * f[0], f[r] * invInertia[r][1] * f[1],
                                       f[r] * invInertia[r][2] * f[2]};
        }
        // Impulses and velocity changes act at once, so they shift the starting velocity instead
        // of the acceleration.
        state.velocity = v + b.pendingImpulse_ / b.mass_ + b.pendingVelocityChange_;
        state.angularVelocity = w + b.pendingSpinChange_;
        state.acceleration = Vector3::Scale(externalForce * state.inverseMass, state.linearFactor);
        const Vector3 torqueAcc{Vector3::Dot(state.inverseInertia[0], externalTorque),
                                Vector3::Dot(state.inverseInertia[1], externalTorque),
                                Vector3::Dot(state.inverseInertia[2], externalTorque)};
        state.angularAcceleration = torqueAcc + b.pendingAngularAcceleration_;

        // One setting serves the whole vehicle: the wheel with the highest serial decides, and the
        // first such wheel wins a tie.
        const WheelCollider* config = *std::max_element(wheels.begin(), wheels.end(), [](const auto* x, const auto* y) {
            return x->substepsSerial_ < y->substepsSerial_;
        });
        const VehicleSubsteps& sub = config->substeps_;
        const int substeps = v.Magnitude() < sub.speedThreshold ? sub.stepsBelow : sub.stepsAbove;
        VehicleSolver::Solve(state, contacts, dt, substeps);

        Vector3 force{}, torque{};
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            const TyreContact& c = contacts[i];
            if (!c.grounded) continue;
            // Spreads the solved impulse over the step as a constant force: 50 N·s over 0.02 s
            // becomes 2500 N.
            const Vector3 tyre = (c.forward * c.forwardImpulse + c.sideways * c.sidewaysImpulse) / dt;
            const Vector3 total = tyre + suspensionForce[i];
            force += total;
            torque += Vector3::Cross(c.lever, total);
            // The ground gets the opposite force, which also wakes it. Kinematic ground is skipped
            // because forces do not move it, though its velocity has already counted in the
            // contact.
            if (Rigidbody* ground = groundBodies[i]; ground && !ground->isKinematic_) {
                ground->AddForceAtPosition(-total, contactPoints[i], ForceMode::Force);
            }
        }
        // Written straight to the pending fields because AddForce would call WakeUp, which
        // restarts Bullet's sleep timer each step and would keep a parked car awake forever. The
        // flag must therefore be set by hand.
        b.pendingForce_ += force;
        b.pendingTorque_ += torque;
        b.pendingAny_ = true;
    } else {
        // Resting or carried: the wheels roll with the ground but push nothing.
        for (TyreContact& c : contacts) {
            c.forwardSlip = c.sidewaysSlip = 0;
            // Rolling without slip: 10 m/s along a wheel of radius 0.5 m gives 20 rad/s. Wheels in
            // the air keep their spin.
            if (c.grounded) c.spin = Vector3::Dot(v - c.groundVelocity, c.forward) / c.radius;
        }
    }

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        const TyreContact& c = contacts[i];
        wheel.spin_ = c.spin;
        // Wrapping keeps the angle small, so it does not lose float precision on a long drive:
        // 350° plus 11.5° becomes 1.5°.
        wheel.spinAngle_ = Mathf::Repeat(wheel.spinAngle_ + c.spin * dt * Mathf::Rad2Deg, 360.0f);
        wheel.hit_.forwardSlip = c.grounded ? c.forwardSlip : 0.0f;
        wheel.hit_.sidewaysSlip = c.grounded ? c.sidewaysSlip : 0.0f;
    }
}

}  // namespace Engine
