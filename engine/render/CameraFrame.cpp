/*
 * Gathers what one camera needs for drawing a frame: matrices, light, settings and two lists of
 * draw items. Renderers pass the layer mask and then the frustum test before adding their items,
 * which are then split by transparency and, on request, sorted.
 */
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
    f.Rebuild(camera, renderers, light, settings, width, height);
    return f;
}

void CameraFrame::Rebuild(const Camera& camera, const std::vector<Renderer*>& renderers, const Light* light,
                          const RenderSettings& settings, int width, int height, bool sort) {
    CameraFrame& f = *this;
    // The object can be reused between frames, so everything accumulated or set conditionally is
    // reset first; clearing the lists keeps their memory.
    f.opaque.clear();
    f.transparent.clear();
    f.culled = 0;
    f.hasLight = false;
    f.lightDirection = {0, -1, 0};
    f.lightColor = {};
    f.view = camera.WorldToCameraMatrix();
    f.projection = camera.ProjectionMatrix();
    f.viewProjection = f.projection * f.view;
    const Transform& t = camera.transform();
    f.position = t.Position();
    f.clearFlags = camera.clearFlags;
    f.backgroundColor = camera.backgroundColor;
    f.width = width;
    f.height = height;
    f.viewport = camera.pixelRect;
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
    // Collected into the opaque list, then the transparent ones move out keeping their order.
    std::vector<DrawItem>& items = f.opaque;
    for (Renderer* r : renderers) {
        if (!r) continue;
        const int layer = r->gameObject().Layer();
        // Layer 3 tests bit 8 of the mask. A layer must lie in 0..31 for the shift to be valid.
        if ((camera.cullingMask & (1u << static_cast<unsigned>(layer))) == 0) continue;
        if (!frustum.Intersects(r->WorldBounds())) {
            // Counts only renderers outside the frustum, not those skipped by layer.
            ++f.culled;
            continue;
        }
        r->CollectDrawItems(view, items);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        DrawItem& item = items[i];
        // Numbered before the split, so sequence keeps the collection order across both lists.
        item.sequence = i;
        const Material& m = *item.material;
        if (m.IsTransparent()) {
            // Fully clear surfaces (a wall seen through) add nothing.
            if (m.color.a <= 0.0f) continue;
            f.transparent.push_back(item);
        } else {
            // Closes the gaps in place. kept never passes i, so no unread item is overwritten: for
            // opaque, transparent, opaque, the third item moves to index 1 and the list shrinks to
            // 2.
            if (kept != i) items[kept] = item;
            ++kept;
        }
    }
    items.resize(kept);
    if (!sort) return;
    // Near first, so the depth test rejects hidden pixels early.
    std::stable_sort(f.opaque.begin(), f.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // The explicit sorting order wins; within it the farthest comes first, so nearer surfaces
    // blend over what lies behind them. The stable sort leaves ties in collection order.
    std::stable_sort(f.transparent.begin(), f.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

}  // namespace Engine
