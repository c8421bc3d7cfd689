// Exact ray tests against boxes, spheres and capsules. Bullet's general convex ray cast is
// iterative and misses by millimetres on large shapes, which a wheel's suspension feels as noise.
#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Engine::ExactRay {

enum class Outcome {
    Hit,      // fraction and normal are filled
    Miss,     // the segment misses the shape or starts inside it (a ray never hits from inside)
    Unknown,  // not a box, sphere or capsule: ask Bullet
};

// Hit of the segment from..to (world, Bullet space) with the shape placed at world: the fraction
// along the segment and the world normal.
Outcome Test(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to,
             btScalar& fraction, btVector3& normal);

}  // namespace Engine::ExactRay
