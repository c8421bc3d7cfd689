/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Code, changed
 * limits and drags all end in Set, which corrects the value, moves the visuals and then tells the
 * listeners. Pointer input is first turned into a 0 to 1 position along the slider's axis, flipped
 * for the reversed directions.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

namespace Engine::UI {

float Slider::Clamp(float v) const {
    float out = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) out = Mathf::Round(out);
    return out;
}

// The value is stored and shown before listeners run, so one that reads Value() gets the new
// number. With a range of 0 to 1 and a value of 1, a request for 1.5 changes nothing but is still
// reported as 1.
void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    // A corrected request is reported too: whoever stored the out-of-range value learns the real one.
    if (notify && (changed || clamped != v)) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    // Puts the old value through the new limit: 0.2 becomes 0.5, and is reported, when the minimum
    // rises to 0.5.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    if (wholeNumbers_ == v) return;
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // With equal ends there is no span to measure the value against, so the slider counts as
    // empty.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    // At n = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed; the other axis
    // stays fully stretched.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        if (Reversed()) {
            (axis == 0 ? aMin.x : aMin.y) = 1.0f - n;
        } else {
            (axis == 0 ? aMax.x : aMax.y) = n;
        }
        fill->SetAnchors(aMin, aMax);
    }
    // Both anchors meet at the value on the slider's axis, so the handle moves without being
    // stretched.
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        const float at = Reversed() ? 1.0f - n : n;
        (axis == 0 ? aMin.x : aMin.y) = at;
        (axis == 0 ? aMax.x : aMax.y) = at;
        handle->SetAnchors(aMin, aMax);
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // Clears the grab point of an earlier drag, which would otherwise shift a press beside the
    // handle.
    offset_ = {};
    RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsScreenPoint(eventData.position)) {
        // Grabbing the handle keeps it under the finger instead of jumping to the press point.
        if (auto local = handle->ScreenToLocal(eventData.position)) offset_ = *local;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// Measures in the parent of the handle, or else of the fill, because their anchors are fractions
// of that rectangle; with neither, the slider's own rectangle serves.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->ParentRect();
    if (!area) {
        if (RectTransform* fill = fillRect.Get()) area = fill->ParentRect();
    }
    if (!area) area = &RectTransform::Of(gameObject());
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    const auto local = area->ScreenToLocal(eventData.position);
    if (!local) return;
    // For an area 200 wide starting at -100, a pointer at 60 grabbed 10 off gives 60 + 100 - 10 =
    // 150, so t is 0.75, or 0.25 once reversed.
    const Vector2 p = *local - r.Min() - offset_;
    const float t = Mathf::Clamp01((axis == 0 ? p.x : p.y) / size);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace Engine::UI
