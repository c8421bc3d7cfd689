/*
 * Moves a content rectangle inside a viewport in answer to drags, wheel steps and its own motion
 * from frame to frame. The work rests on two cached rectangles in viewport space, which
 * UpdateBounds refreshes before they are used and again after a move. The drag and wheel handlers
 * set the position directly, while LateUpdate glides or springs the content when no drag is on,
 * estimates the velocity during a drag and reports changes. CalculateOffset is the shared rule for
 * the ends: it gives the correction that brings the content back into range.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Engine::UI {

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    RectTransform* c = content.Get();
    // Nothing they follow from moved or changed size (a list at rest): they still hold.
    view.SyncChain();
    if (c) c->SyncChain();
    const BoundsInputs inputs{view.InstanceId(),
                              c ? c->InstanceId() : 0,
                              view.transform().WorldVersion(),
                              c ? c->transform().WorldVersion() : 0,
                              view.GetRect(),
                              c ? c->GetRect() : Rect{},
                              c ? c->Pivot() : Vector2{}};
    // boundsFrom_ is empty until the first call, so that one always computes. The instance ids
    // belong to the key so that swapping in another content with the same pose still refreshes the
    // bounds.
    if (boundsFrom_ == inputs) return;
    boundsFrom_ = inputs;
    viewBounds_ = view.GetRect();
    if (!c) {
        contentBounds_ = viewBounds_;
        return;
    }
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector2& corner : c->WorldCorners()) {
        const auto local = view.ScreenToLocal(corner);
        if (!local) continue;
        lo = {std::min(lo.x, local->x), std::min(lo.y, local->y)};
        hi = {std::max(hi.x, local->x), std::max(hi.y, local->y)};
    }
    // Still inverted means no corner could be mapped into the view; the content then counts as
    // filling it exactly.
    if (lo.x > hi.x) {
        contentBounds_ = viewBounds_;
        return;
    }
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    // Content smaller than the view behaves as if it filled it, anchored by its pivot.
    const Vector2 pivot = c->Pivot();
    const Vector2 excess = viewBounds_.Size() - size;
    if (excess.x > 0) {
        // The pivot decides which edge stays put. Content 100 wide in a view of 300 has an excess
        // of 200: with pivot 0 the centre moves right by 100 and the left edge keeps its place,
        // with pivot 1 the right edge does.
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The correction to add after moving the content by delta. With a view from 0 to 100 and content
// from -20 to 180, a delta of 30 puts the left edge at 10 and gives -10. Gaps within 0.001 are
// ignored as rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.Min(), max = contentBounds_.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.XMax() - max.x;
        const float minOffset = viewBounds_.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.YMax() - max.y;
        const float minOffset = viewBounds_.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Damps an overshoot so that it grows ever more slowly and stays below viewSize: 100 past the end
// of a view of 100 becomes 100 * (1 - 1 / 1.55), about 35.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStart_ = View().ScreenToLocal(eventData.position).value_or(Vector2{});
    // OnDrag places the content relative to these two start values, not to the previous event, so
    // clamping and damping do not add up over a drag.
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    const auto local = View().ScreenToLocal(eventData.position);
    if (!local) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (*local - pointerStart_);
    // contentBounds_ describes the current position, so the offset is asked for the difference
    // from it. Adding it puts the content at the end, and elastic movement then gives back the
    // damped part of the overshoot.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A wheel step away from the player shows what lies above: the content moves down.
    delta.y *= -1;
    // With one axis open, the larger wheel component drives it, so a sideways wheel also scrolls a
    // vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentPosition(position);
    UpdateBounds();
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                float speed = v;
                float smoothTime = elasticity;
                if (scrolling_) smoothTime *= 3.0f;
                p = Mathf::SmoothDamp(p, p + off, speed, smoothTime, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                v = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // half a second keeps about 37 % of the speed. Below 1 unit per second it drops to
                // 0, which ends the glide.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - c->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Blending by dt * 10, a weight of 0.2 at a dt of 0.02, smooths the velocity that carries
        // on after release. This has to precede the update of prevPosition_ below.
        const Vector2 newVelocity = (c->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->AnchoredPosition() != prevPosition_) {
        // The first pass only records the state. The values are stored after the call, so a move
        // that a handler makes through SetNormalizedPosition is recorded too and raises no second
        // event.
        if (hasPrev_) onValueChanged.Invoke(NormalizedPosition());
        prevPosition_ = c->AnchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.width <= viewBounds_.width || Mathf::Approximately(contentBounds_.width, viewBounds_.width)) {
        return viewBounds_.x > contentBounds_.x ? 1.0f : 0.0f;
    }
    // With the view at 0 and 100 wide, and the content at -50 and 300 wide, this is 50 / 200 =
    // 0.25. During an overshoot it leaves the range 0 to 1.
    return (viewBounds_.x - contentBounds_.x) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height ||
        Mathf::Approximately(contentBounds_.height, viewBounds_.height)) {
        return viewBounds_.y > contentBounds_.y ? 1.0f : 0.0f;
    }
    return (viewBounds_.y - contentBounds_.y) / (contentBounds_.height - viewBounds_.height);
}

Vector2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

// Inverts the normalized formula: with 200 hidden and the view at 0, a value of 0.25 wants the
// content's near edge at -50. The value is not clamped, the horizontal and vertical flags do not
// block the move, and moving stops the glide on that axis.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    const float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    const float viewMin = axis == 0 ? viewBounds_.x : viewBounds_.y;
    const float contentMin = axis == 0 ? contentBounds_.x : contentBounds_.y;
    const float hidden = contentSize - viewSize;
    const float wantedMin = viewMin - value * hidden;
    Vector2 position = c->AnchoredPosition();
    float& p = axis == 0 ? position.x : position.y;
    const float delta = wantedMin - contentMin;
    if (std::fabs(delta) > 0.01f) {
        p += delta;
        c->SetAnchoredPosition(position);
        (axis == 0 ? velocity_.x : velocity_.y) = 0;
        UpdateBounds();
    }
}

}  // namespace Engine::UI
