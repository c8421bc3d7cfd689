#include "engine/render/CameraFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace Engine {

CameraFrame CameraFrame::Build(const Camera& camera, const std::vector<Renderer*>& renderers, const Light* light,
                               const RenderSettings& settings, int width, int height) {
    CameraFrame f;
    f.view = camera.WorldToCameraMatrix();
    f.projection = camera.ProjectionMatrix();
    f.viewProjection = f.projection * f.view;
    const Transform& t = camera.transform();
    f.position = t.Position();
    f.clearFlags = camera.clearFlags;
    f.backgroundColor = camera.backgroundColor;
    f.width = width;
    f.height = height;
    f.settings = settings;
    if (light) {
        f.hasLight = true;
        f.lightDirection = light->transform().Forward().Normalized();
        f.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                        light->color.b * light->intensity, 1.0f};
    }
    RenderView view;
    view.position = f.position;
    view.forward = t.Forward();
    view.up = t.Up();
    view.right = t.Right();

    const Frustum frustum(f.viewProjection);
    std::vector<DrawItem> items;
    for (Renderer* r : renderers) {
        if (!r) continue;
        const int layer = r->gameObject().Layer();
        if ((camera.cullingMask & (1u << static_cast<unsigned>(layer))) == 0) continue;
        if (!frustum.Intersects(r->WorldBounds())) {
            ++f.culled;
            continue;
        }
        r->CollectDrawItems(view, items);
    }
    std::uint64_t sequence = 0;
    for (DrawItem& item : items) {
        item.sequence = sequence++;
        const Material& m = *item.material;
        if (m.IsTransparent()) {
            // Fully clear surfaces (a wall seen through) add nothing.
            if (m.color.a <= 0.0f) continue;
            f.transparent.push_back(item);
        } else {
            f.opaque.push_back(item);
        }
    }
    // Near first, so the depth test rejects hidden pixels early.
    std::stable_sort(f.opaque.begin(), f.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::stable_sort(f.transparent.begin(), f.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    return f;
}

}  // namespace Engine
