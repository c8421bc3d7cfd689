// One thing to draw for one camera: a sub-mesh with its material and world matrix, and what the
// frame needs to sort it.
#pragma once

#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;             // local to world
    float distance = 0.0f;       // camera to the renderer's bounds centre (m)
    int sortingOrder = 0;        // lower draws first among transparent items
    std::uint64_t sequence = 0;  // collection order: ties keep it
    bool doubleSided = false;
};

// The camera as renderers see it while they add their items (billboards face it).
struct RenderView {
    Vector3 position{};  // (m)
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
    Vector3 right{1, 0, 0};
};

}  // namespace Engine
