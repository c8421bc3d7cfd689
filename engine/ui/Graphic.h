// Base of everything the UI draws (images, labels, the input caret): its colour, whether it is a
// hit target, and the quads it adds to the frame.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/QuadBuilder.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

inline constexpr Color MultiplyColor(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Graphic : public Behaviour {
public:
    Color color = Color::White();  // the graphic's own colour (alpha 0..1)
    bool raycastTarget = true;     // takes pointer events (the hit target flag)
    Color tint = Color::White();   // set by a selectable's colour transition; multiplies color

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; null outside a canvas.
    Canvas* GetCanvas() const;
    // Screen px per canvas unit of the canvas this graphic is in (1 outside a canvas).
    float CanvasScale() const;
    Color DrawColor() const { return MultiplyColor(color, tint); }

    // Adds the graphic's quads (in its own space).
    virtual void Populate(QuadBuilder& builder) = 0;
    // Folds in everything its quads depend on besides its rectangle, placement and canvas scale;
    // false when the graphic cannot
    // tell (then the frame's quads are built anew every frame). Overrides call the base version.
    virtual bool HashDrawInputs(LayoutHash& hash) const;
    // Where it may draw, in its own space: its rectangle, or more for content that overflows it.
    virtual Rect DrawnRect() const;
    // Whether a point of the graphic's own space inside its rectangle hits it.
    virtual bool HitTest(Vector2 /*local*/) const { return true; }
    // Sizes the rectangle to the content (images: the sprite's native size).
    virtual void SetNativeSize() {}

protected:
    void Awake() override;

private:
    // Identity of the objects from this one up to the canvas found (or the root): the lookup is
    // redone only when one of them, or a component list among them, changed.
    std::uint64_t ChainKey(const GameObject* upTo) const;

    // The object's RectTransform, as looked up at the component list rectSeen_.
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectSeen_ = 0;
    mutable Ref<Canvas> canvas_;           // the canvas last found, or empty
    mutable std::uint64_t canvasKey_ = 0;  // ChainKey when it was found
    mutable bool canvasLooked_ = false;    // a lookup ran
    mutable bool hadCanvas_ = false;       // it found a canvas (which may have gone since)
};

}  // namespace Engine::UI
