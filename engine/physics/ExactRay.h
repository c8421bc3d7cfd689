// Exact ray tests against boxes, spheres and capsules. Bullet's general convex ray cast is
// iterative and misses by millimetres on large shapes, which a wheel's suspension feels as noise.
#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Engine::ExactRay {

// Hit of the segment from..to (world, Bullet space) with the shape placed at world. Fills the
// fraction along the segment and the world normal. False when the shape is not one of the three
// kinds, the segment starts inside it, or it misses.
bool Test(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to,
          btScalar& fraction, btVector3& normal);

}  // namespace Engine::ExactRay
