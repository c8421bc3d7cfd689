// Placement of a UI element inside its parent's rectangle: anchors, pivot, anchored position and
// size. It sits beside the object's Transform and keeps the Transform's local position in step,
// so moves written to the Transform (tweens, reparenting) become the new anchored position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace Engine {
class Behaviour;
}

namespace Engine::UI {

class ILayoutElement;
class LayoutElement;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const {
        Adopt();
        return anchoredPosition_;
    }
    Vector3 AnchoredPosition3D() const;
    // Corners of the rectangle relative to its anchors (canvas units).
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in the element's own space (the pivot at the origin, canvas units).
    Rect GetRect() const;
    // Size along one axis kept by changing sizeDelta, whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at the given distance with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in screen px (bottom-left, top-left, top-right, bottom-right).
    std::array<Vector2, 4> WorldCorners() const;
    // Screen-space bounding box of the corners.
    Rect ScreenRect() const;
    // Screen point into the element's own space; empty when the element is degenerate.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    RectTransform* ParentRect() const;

    // The object's layout elements (sizes offered to layout groups) and LayoutElement overrides,
    // looked up once and kept until its component list changes.
    struct LayoutSource {
        const ILayoutElement* element = nullptr;
        const Behaviour* behaviour = nullptr;  // the same component as a behaviour, or null
    };
    const std::vector<LayoutSource>& LayoutSources() const;
    const std::vector<const LayoutElement*>& LayoutOverrides() const;
    // Writes the Transform's local position from the fields of this element and its parents.
    void SyncChain() const;
    void Sync() const;
    // Whether Sync would change nothing: no move written to the Transform since the last write,
    // and the position the fields give is the one written.
    bool InSync() const;
    // Grows with every write to the fields above or to the position last written, and with every
    // move taken in from the Transform: equal values mean the same placement settings.
    std::uint64_t Version() const { return version_; }

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;  // in the parent's space
    // Takes in a move written to the Transform meanwhile. Asked for every element every frame:
    // the common case, nothing moved, stays inline.
    void Adopt() const {
        if (!written_) return;
        const Vector3 local = gameObject().transform().LocalPosition();
        if (local.x != written_->x || local.y != written_->y) AdoptMove(local);
    }
    void AdoptMove(Vector3 local) const;
    void Write() const;

    Vector2 anchorMin_{0.5f, 0.5f};           // fraction of the parent rectangle (0..1)
    Vector2 anchorMax_{0.5f, 0.5f};           // fraction of the parent rectangle (0..1)
    Vector2 pivot_{0.5f, 0.5f};               // fraction of the own rectangle the position refers to
    Vector2 sizeDelta_{100.0f, 100.0f};       // size beyond the anchors' span (canvas units)
    mutable Vector2 anchoredPosition_{};      // pivot relative to the anchor reference (canvas units)
    mutable std::optional<Vector2> written_;  // local position last written to the Transform
    mutable std::uint64_t version_ = 0;       // see Version
    // The parent's RectTransform as last looked up, valid while the parent and its component list
    // are the same (sizes are asked up the chain many times a layout pass).
    mutable const GameObject* parentSeen_ = nullptr;
    mutable std::uint64_t parentIdSeen_ = 0;
    mutable std::uint64_t parentComponentsSeen_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    void RefreshLayoutSources() const;
    mutable std::uint64_t sourcesSeen_ = ~0ull;  // ComponentsVersion the lists were read at
    mutable std::vector<LayoutSource> sources_;
    mutable std::vector<const LayoutElement*> overrides_;
};

}  // namespace Engine::UI
