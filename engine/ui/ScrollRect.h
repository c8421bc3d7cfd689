// A scroll view: drags and the wheel move its content inside the viewport; with inertia it keeps
// gliding after release and slows down; elastic movement lets it overshoot the ends and springs
// back; clamped movement stops at the ends. The viewport normally carries a RectMask2D (clip).
// The content is expected to be a child of the viewport. Runs on real time.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // s to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40.0f;  // canvas units per wheel step
    Event<Vector2> onValueChanged;    // the normalized position after each change

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 0 at the left/bottom end, 1 at the right/top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    RectTransform& View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Rect viewBounds_;     // viewport rectangle in its own space
    Rect contentBounds_;  // content in viewport space, at least as large as the view
    // What the bounds were last worked out from: while it stands they still hold.
    struct BoundsInputs {
        std::uint64_t view = 0, content = 0;          // instance ids (0: no content)
        std::uint64_t viewPose = 0, contentPose = 0;  // world versions of their transforms
        Rect viewRect, contentRect;
        Vector2 contentPivot;
        bool operator==(const BoundsInputs&) const = default;
    };
    std::optional<BoundsInputs> boundsFrom_;
    Vector2 velocity_;  // canvas units per second
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStart_;  // viewport space at the drag's start
    Vector2 contentStart_;  // content anchored position at the drag's start
    Vector2 prevPosition_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    bool hasPrev_ = false;
};

}  // namespace Engine::UI
