// What the last frame drew: counts for tests, benchmarks and the log.
#pragma once

#include <cstddef>

namespace Engine {

struct RenderStats {
    std::size_t cameras = 0;           // cameras drawn
    std::size_t layeredCameras = 0;    // of them, drawn into a rectangle of an overlay (3D in the UI)
    std::size_t opaqueItems = 0;       // sub-meshes drawn without blending
    std::size_t transparentItems = 0;  // blended ones
    std::size_t culledRenderers = 0;   // left out as outside a camera's view
    std::size_t triangles = 0;
    std::size_t overlayTriangles = 0;
};

}  // namespace Engine
