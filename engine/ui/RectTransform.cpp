/*
 * Computes an element's rectangle and pivot position from its anchors, and keeps the Transform's
 * local x and y equal to the result. Data flows both ways: Adopt turns an outside move of the
 * Transform into a new anchored position, and Write pushes the fields back out. The last written
 * position tells the two apart, so setters that build on the old position adopt first, change
 * fields, then write. Sizes are computed on demand up the parent chain, but Transform positions
 * are stored, so the screen queries bring the chain up to date before they use them.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine::UI {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    if (!parent) return nullptr;
    // The id is compared as well as the address, because a new object can reuse the address of a
    // destroyed one. A null result is cached too, until the parent's component list changes.
    if (parent != parentSeen_ || parent->InstanceId() != parentIdSeen_ ||
        parent->ComponentsVersion() != parentComponentsSeen_) {
        parentSeen_ = parent;
        parentIdSeen_ = parent->InstanceId();
        parentComponentsSeen_ = parent->ComponentsVersion();
        parentRect_ = parent->GetComponent<RectTransform>();
    }
    return parentRect_;
}

// Both lists are rebuilt together under one version, in place, so a rebuild invalidates iterators
// into the vectors handed out earlier.
void RectTransform::RefreshLayoutSources() const {
    if (sourcesSeen_ == gameObject().ComponentsVersion()) return;
    sourcesSeen_ = gameObject().ComponentsVersion();
    sources_.clear();
    for (const ILayoutElement* e : gameObject().GetComponents<ILayoutElement>())
        sources_.push_back({e, dynamic_cast<const Behaviour*>(e)});
    overrides_.clear();
    for (const LayoutElement* e : gameObject().GetComponents<LayoutElement>()) overrides_.push_back(e);
}

const std::vector<RectTransform::LayoutSource>& RectTransform::LayoutSources() const {
    RefreshLayoutSources();
    return sources_;
}

const std::vector<const LayoutElement*>& RectTransform::LayoutOverrides() const {
    RefreshLayoutSources();
    return overrides_;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect().Size() : Vector2{};
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point that anchoredPosition is measured from: the pivot's fraction of the way between the
// anchors. In a parent 800 wide with its pivot at 0.5, anchors 0.25 to 0.75 and an own pivot of 0
// give -400 + 0.25 * 800 = -200.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect pr = parent->GetRect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.Min() + Vector2::Scale(pr.Size(), anchor);
}

// Measures the move against the current anchors and pivot, which is why setters adopt before they
// change those.
void RectTransform::AdoptMove(Vector3 local) const {
    anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference();
    written_ = Vector2{local.x, local.y};
    ++version_;
}

void RectTransform::Write() const {
    const Vector2 wanted = AnchorReference() + anchoredPosition_;
    const Vector3 local = transform().LocalPosition();
    // Leaves z alone and touches the Transform only when x or y differ. The version below grows
    // either way.
    if (local.x != wanted.x || local.y != wanted.y) transform().SetLocalPosition({wanted.x, wanted.y, local.z});
    written_ = wanted;
    ++version_;
}

void RectTransform::Sync() const {
    Adopt();
    Write();
}

bool RectTransform::InSync() const {
    if (!written_) return false;
    const Vector3 local = transform().LocalPosition();
    const Vector2 wanted = AnchorReference() + anchoredPosition_;
    // The first pair of checks finds outside moves, the second finds a reference that shifted, for
    // example because the parent was resized.
    return local.x == written_->x && local.y == written_->y && local.x == wanted.x && local.y == wanted.y;
}

// Climbs only while each direct parent has a RectTransform; the first one without ends the chain.
void RectTransform::SyncChain() const {
    // The top of the chain first: each position follows its parent's rectangle.
    if (const RectTransform* parent = ParentRect()) parent->SyncChain();
    Sync();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 p = AnchoredPosition();
    return {p.x, p.y, transform().LocalPosition().z};
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Adopt();
    anchorMin_ = v;
    Write();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Adopt();
    anchorMax_ = v;
    Write();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    Write();
}

void RectTransform::SetPivot(Vector2 v) {
    Adopt();
    pivot_ = v;
    Write();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Adopt();
    sizeDelta_ = v;
    Write();
}

// Needs no Adopt: both coordinates are replaced, so a pending outside move is overwritten.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Write();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    const Vector3 local = transform().LocalPosition();
    // Sets z first, since Write reads the local position again and carries its z over.
    transform().SetLocalPosition({local.x, local.y, v.z});
    written_.reset();
    Write();
}

// Moves the lower left corner and keeps the upper right one. Size 100, pivot 0.5 and position 0
// give offsets -50 and 50; setting the minimum to -30 makes the size 80 and the position 10, so
// the maximum stays 50. OffsetMin also adopts any pending move before the fields change.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    Write();
}

// The mirror case: the upper right corner moves, and shifting the position by the pivot's share of
// the growth keeps the lower left one in place.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Write();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Adopt();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // offsetMin = (left, bottom), offsetMax = (-right, -top), whatever the pivot is.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // Insets of 10 left and 30 right with pivot 0.5 give a size delta of -40 and a position of
    // -10, hence offsets of 10 and -30.
    anchoredPosition_ = {left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y};
    Write();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Adopt();
    const int i = static_cast<int>(axis);
    const Vector2 parent = ParentSize();
    // The anchors' span already supplies part of the size: in a parent 800 wide with anchors 0 to
    // 1, a size of 300 needs a delta of -500.
    const float span = i == 0 ? parent.x * (anchorMax_.x - anchorMin_.x) : parent.y * (anchorMax_.y - anchorMin_.y);
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
    Write();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Adopt();
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // References into the fields of the chosen axis; the other axis keeps its values.
    float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
    float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
    float& delta = vertical ? sizeDelta_.y : sizeDelta_.x;
    float& position = vertical ? anchoredPosition_.y : anchoredPosition_.x;
    const float pivot = vertical ? pivot_.y : pivot_.x;
    aMin = anchor;
    aMax = anchor;
    delta = size;
    // The position refers to the pivot, not the edge. For the right edge, inset 10, size 100 and
    // pivot 0.5 give -60, which puts the element's right side at -10.
    position = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Write();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    SyncChain();
    const Rect r = GetRect();
    const Vector3 local[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = transform().TransformPoint(local[i]);
        out[i] = {w.x, w.y};
    }
    return out;
}

Rect RectTransform::ScreenRect() const {
    const auto c = WorldCorners();
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
    SyncChain();
    // The UI lies in the plane z = 0 of its canvas: map through the x and y axes of the element.
    const Vector3 origin = transform().TransformPoint({0, 0, 0});
    const Vector3 ax = transform().TransformPoint({1, 0, 0}) - origin;
    const Vector3 ay = transform().TransformPoint({0, 1, 0}) - origin;
    // Solves for the point in the basis of the two axes. With scale 2 and origin (100, 50), screen
    // point (120, 60) gives a determinant of 4 and the local point (10, 5).
    const float det = ax.x * ay.y - ax.y * ay.x;
    // The axes are parallel or of zero length, as when a scale is zero, so no unique local point
    // exists.
    if (det == 0.0f) return std::nullopt;
    const float dx = screen.x - origin.x;
    const float dy = screen.y - origin.y;
    return Vector2{(dx * ay.y - dy * ay.x) / det, (ax.x * dy - ax.y * dx) / det};
}

// Tests in local space, so a rotated element is hit by its real shape and not by its ScreenRect.
// Points on the edge count as inside.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const auto local = ScreenToLocal(screen);
    return local && GetRect().Contains(*local);
}

}  // namespace Engine::UI
