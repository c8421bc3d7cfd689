// Conversions between game space (left-handed, Y up, Z forward) and Bullet's right-handed space:
// Z is mirrored here and nowhere else. Positions and directions flip z; rotations and axial vectors
// (angular velocity, torque) flip x and y, which is the same mirror seen on a rotation axis.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::BulletSpace {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, -v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), -v.z()}; }

inline btVector3 AxialToBullet(Vector3 v) { return {-v.x, -v.y, v.z}; }
inline Vector3 AxialFromBullet(const btVector3& v) { return {-v.x(), -v.y(), v.z()}; }

inline btQuaternion ToBullet(Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {-q.x(), -q.y(), q.z(), q.w()}; }

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// A symmetric tensor (inertia) mirrored: entries mixing z with x or y change sign.
inline btMatrix3x3 MirrorTensor(const btMatrix3x3& m) {
    btMatrix3x3 r = m;
    r[0][2] = -m[0][2];
    r[1][2] = -m[1][2];
    r[2][0] = -m[2][0];
    r[2][1] = -m[2][1];
    return r;
}

}  // namespace Engine::BulletSpace
