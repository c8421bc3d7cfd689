// Triangles for a mesh collider: vertex positions in the object's local space and index triples.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

struct TriangleMesh {
    std::vector<Vector3> vertices;  // local positions (m, before scale)
    std::vector<int> triangles;     // three vertex indices per triangle
};

}  // namespace Engine
