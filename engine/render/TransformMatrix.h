// The matrices of a scene object's transform: local to world through its parents (scale
// included), and the camera-style world-to-local pose without scale.
#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Matrix4x4.h"

namespace Engine {

class TransformMatrix {
public:
    static Matrix4x4 LocalToWorld(const Transform& transform);
    // World to the object's own space, ignoring scale (a camera's view matrix).
    static Matrix4x4 WorldToPose(const Transform& transform);
};

}  // namespace Engine
