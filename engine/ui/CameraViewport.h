// A 3D view inside the UI: its camera draws into this element's rectangle, over the graphics drawn
// before it and under those drawn after (a stage model or a turning car preview inside a menu).
// While it has the camera, the camera is left out of the full-screen camera pass and is drawn only
// in frames that draw this element; a hidden menu hides its 3D view with it. Without a render
// module (headless UI pictures) the rectangle shows the camera's background colour.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class CameraViewport : public Graphic {
public:
    Camera* GetCamera() const { return camera_.Get(); }
    // Takes the camera into this view (null: none).
    void SetCamera(Camera* camera);

    // Places the camera on the element's screen rectangle and marks where it draws.
    void Populate(QuadBuilder& builder) override;
    bool HashDrawInputs(LayoutHash& hash) const override;

private:
    Ref<Camera> camera_;  // draws into the rectangle
};

}  // namespace Engine::UI
