// Shows a sprite (or plain colour) in its rectangle: stretched, nine-sliced, or filled part way
// horizontally, vertically or radially; optionally keeping the sprite's aspect.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<const Sprite> sprite;          // null: plain colour
    std::shared_ptr<const Sprite> overrideSprite;  // shown instead while set (sprite-swap states)
    Type type = Type::Simple;
    bool preserveAspect = false;           // simple and filled: fit the sprite's aspect inside
    bool fillCenter = true;                // sliced: draw the middle
    float pixelsPerUnitMultiplier = 1.0f;  // sliced: larger draws thinner borders
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;    // 0..1
    bool fillClockwise = true;  // radial

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    // Sizes the rectangle to the sprite's native size (anchors collapse onto anchorMin).
    void SetNativeSize() override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override;
    float MinHeight() const override;

    void HashLayoutInputs(LayoutHash& hash) const override;
    bool HashDrawInputs(LayoutHash& hash) const override;

    void Populate(QuadBuilder& builder) override;

private:
    const Sprite* Shown() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    Rect DrawingRect() const;
    void PopulateSliced(QuadBuilder& builder, const Rect& r, Color c) const;
    void PopulateFilled(QuadBuilder& builder, const Rect& r, Color c) const;
};

}  // namespace Engine::UI
