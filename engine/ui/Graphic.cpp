#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::CanvasScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace Engine::UI
