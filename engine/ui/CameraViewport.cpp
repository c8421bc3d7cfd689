/*
 * Fits a camera to this element each time it is populated, and adds a quad that marks where the
 * camera draws among the graphics.
 */
#include "engine/ui/CameraViewport.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void CameraViewport::SetCamera(Camera* camera) {
    camera_.Reset(camera);
    if (camera) camera->layeredInOverlay = true;
}

bool CameraViewport::HashDrawInputs(LayoutHash& hash) const {
    Graphic::HashDrawInputs(hash);
    const Camera* camera = camera_.Get();
    // Swapping the camera or changing its background has to alter the hash, as both feed Populate.
    hash.Add(camera);
    if (camera) hash.Add(camera->backgroundColor);
    return true;
}

void CameraViewport::Populate(QuadBuilder& builder) {
    Camera* camera = camera_.Get();
    if (!camera) return;
    camera->layeredInOverlay = true;
    const Rect local = rectTransform().GetRect();
    const Affine2D& toScreen = builder.ToScreen();
    // The camera needs an upright rectangle, so this takes the bounds of all four mapped corners:
    // a 100 px square turned by 45 degrees gives about 141 by 141.
    Vector2 lo = toScreen.Apply(local.Min()), hi = lo;
    for (Vector2 p : {toScreen.Apply({local.x, local.YMax()}), toScreen.Apply(local.Max()),
                      toScreen.Apply({local.XMax(), local.y})}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    camera->pixelRect = ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    Color background = camera->backgroundColor;
    // The element's own alpha replaces the camera's, so fading the graphic fades the backdrop.
    background.a = color.a;
    builder.AddCamera(local, *camera, background);
}

}  // namespace Engine::UI
