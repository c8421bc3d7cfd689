// Everything one camera draws in one frame, culled and sorted, handed to the backend: opaque
// items front to back, transparent ones back to front.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

class Light;
class Renderer;

struct CameraFrame {
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position{};  // of the camera (m)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    int width = 0;                       // (px)
    int height = 0;                      // (px)
    std::optional<ScreenRect> viewport;  // set: drawn only into this screen rectangle (px)
    bool hasLight = false;
    Vector3 lightDirection{0, -1, 0};  // the way the light travels (unit)
    Color lightColor;                  // colour times intensity
    RenderSettings settings;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::size_t culled = 0;  // renderers left out as outside the view

    // Culls and sorts the renderers for a camera on a width x height screen.
    static CameraFrame Build(const Camera& camera, const std::vector<Renderer*>& renderers, const Light* light,
                             const RenderSettings& settings, int width, int height);
    // The same into this frame, reusing its lists' storage; sort false leaves the items in
    // collection order (nothing draws them, only their counts are read).
    void Rebuild(const Camera& camera, const std::vector<Renderer*>& renderers, const Light* light,
                 const RenderSettings& settings, int width, int height, bool sort = true);
};

}  // namespace Engine
