/*
 * Solves segment against shape in closed form, in the shape's own frame. Test moves the segment
 * there, picks a solver by Bullet's shape type and turns the normal back to world space. The
 * solvers keep d at full segment length, so their t is already the fraction along from..to.
 * Outputs reach the caller on a hit only.
 */
#include "engine/physics/ExactRay.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Engine::ExactRay {
namespace {

// Entry of o + t d into the sphere of radius r at c, t in 0..1.
Outcome Sphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t, btVector3& n) {
    // Solves a t² + 2 b t + k = 0; keeping b halved drops the usual factors 2 and 4. With o =
    // (0,0,-5), d = (0,0,10), r = 1: a = 100, b = -50, k = 24, disc = 100, so t = 0.4 and z = -1.
    const btVector3 oc = o - c;
    const btScalar a = d.dot(d);
    const btScalar b = oc.dot(d);
    const btScalar k = oc.dot(oc) - r * r;
    if (k < 0) return Outcome::Miss;  // starts inside
    // A zero-length segment would divide by zero below.
    if (a <= 0) return Outcome::Miss;
    const btScalar disc = b * b - a * k;
    if (disc < 0) return Outcome::Miss;
    // The smaller root is the entry; the larger one is where the line leaves.
    const btScalar hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > 1) return Outcome::Miss;
    t = hit;
    n = (oc + d * hit) / r;
    return Outcome::Hit;
}

// Intersects the t ranges of three slabs; the last slab entered gives the face hit. With half = 1,
// o = (-3,0,0), d = (4,0,0), x gives 0.5..1, so t = 0.5 and the normal is -x.
Outcome Box(const btVector3& o, const btVector3& d, const btVector3& half, btScalar& t, btVector3& n) {
    if (std::fabs(o[0]) <= half[0] && std::fabs(o[1]) <= half[1] && std::fabs(o[2]) <= half[2])
        return Outcome::Miss;  // inside
    btScalar enter = 0, exit = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: no division, and the slab either excludes the whole
        // segment or limits nothing.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > half[i]) return Outcome::Miss;
            continue;
        }
        btScalar t0 = (-half[i] - o[i]) / d[i];
        btScalar t1 = (half[i] - o[i]) / d[i];
        btScalar s = -1;
        // Travelling towards negative i, the segment enters through the positive face, so the
        // normal flips too.
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return Outcome::Miss;
    }
    if (axis < 0) return Outcome::Miss;
    t = enter;
    n.setValue(0, 0, 0);
    n[axis] = sign;
    return Outcome::Hit;
}

Outcome Capsule(const btVector3& o, const btVector3& d, int up, btScalar r, btScalar h, btScalar& t, btVector3& n) {
    btVector3 axisPoint(0, 0, 0);
    // Nearest point to the start on the capsule's core segment.
    axisPoint[up] = std::fmax(-h, std::fmin(h, o[up]));
    if ((o - axisPoint).length2() < r * r) return Outcome::Miss;  // starts inside
    bool found = false;
    btScalar best = 2;
    // Side: the infinite cylinder, kept where the hit lies between the caps.
    btVector3 op = o, dp = d;
    op[up] = 0;
    dp[up] = 0;
    const btScalar a = dp.dot(dp);
    if (a > 1e-12f) {
        const btScalar b = op.dot(dp);
        const btScalar k = op.dot(op) - r * r;
        const btScalar disc = b * b - a * k;
        // A start within the infinite cylinder but beyond an end can only enter through a cap.
        if (k >= 0 && disc >= 0) {
            const btScalar hit = (-b - std::sqrt(disc)) / a;
            const btScalar along = o[up] + d[up] * hit;
            if (hit >= 0 && hit <= 1 && std::fabs(along) <= h) {
                best = hit;
                n = (op + dp * hit) / r;
                found = true;
            }
        }
    }
    for (btScalar end : {-h, h}) {
        btVector3 c(0, 0, 0);
        c[up] = end;
        btScalar hit;
        btVector3 normal;
        // Keeps only the outer half of each end sphere; multiplying by end serves both signs. For
        // end = -2, along = -2.5 gives 5 >= 4 and passes, -1.5 gives 3 and fails.
        if (Sphere(o, d, c, r, hit, normal) == Outcome::Hit && hit < best && (o[up] + d[up] * hit) * end >= end * end) {
            best = hit;
            n = normal;
            found = true;
        }
    }
    if (!found) return Outcome::Miss;
    t = best;
    return Outcome::Hit;
}

}  // namespace

Outcome Test(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to,
             btScalar& fraction, btVector3& normal) {
    // inverse() transposes the basis, so world must hold rotation and translation only, no scale.
    const btTransform inverse = world.inverse();
    const btVector3 o = inverse * from;
    const btVector3 d = (inverse * to) - o;
    btVector3 n;
    btScalar t = 0;
    Outcome hit = Outcome::Unknown;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = Box(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), t, n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = Sphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            hit = Capsule(o, d, c.getUpAxis(), c.getRadius(), c.getHalfHeight(), t, n);
            break;
        }
        default:
            return Outcome::Unknown;
    }
    if (hit != Outcome::Hit) return hit;
    fraction = t;
    normal = world.getBasis() * n;
    return Outcome::Hit;
}

}  // namespace Engine::ExactRay
