/*
 * Keeps pointer, press and selection flags and boils them down, together with the interactable
 * flag and the canvas groups above, to one state that is shown on the target graphic. The event
 * handlers change a flag and repaint at once. Update repaints every frame as well, so a change
 * that calls no method here, such as a canvas group switched off or an edited colour, still shows
 * up.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshVisuals(); }

void Selectable::OnDisable() {
    // No press or hover survives a disable, so the control does not come back looking pressed when
    // the release went elsewhere meanwhile.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    RefreshVisuals();
}

void Selectable::Update() { RefreshVisuals(); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A control that can no longer be used gives up the selection, but only if it holds it;
    // another object's selection stays.
    if (!value && EventSystem::Current().CurrentSelectedGameObject() == &gameObject()) {
        EventSystem::Current().SetSelectedGameObject(nullptr);
    }
    RefreshVisuals();
}

// Walks from this object up to the root. A group's own interactable flag is tested before its
// ignoreParentGroups, so a group that ignores its parents can still switch the control off, while
// groups further up no longer count.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

// The order of the tests is the priority. A press also selects, so after a release over the
// control it shows Selected, not Highlighted; dragging off while pressed shows Selected too, since
// IsPressed needs the pointer inside.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (isPointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshVisuals() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    const State state = CurrentState();
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case State::Normal:
                c = colors.normalColor;
                break;
            case State::Highlighted:
                c = colors.highlightedColor;
                break;
            case State::Pressed:
                c = colors.pressedColor;
                break;
            case State::Selected:
                c = colors.selectedColor;
                break;
            case State::Disabled:
                c = colors.disabledColor;
                break;
        }
        const float k = colors.colorMultiplier;
        // The multiplier scales alpha too: 0.5 also halves the opacity.
        g->tint = {c.r * k, c.g * k, c.b * k, c.a * k};
    } else if (transition == Transition::SpriteSwap) {
        // A graphic that is not an Image has no sprite to swap and is left as it is.
        if (auto* image = dynamic_cast<Image*>(g)) {
            std::shared_ptr<const Sprite> s;
            switch (state) {
                case State::Normal:
                    break;
                case State::Highlighted:
                    s = spriteState.highlightedSprite;
                    break;
                case State::Pressed:
                    s = spriteState.pressedSprite;
                    break;
                case State::Selected:
                    s = spriteState.selectedSprite;
                    break;
                case State::Disabled:
                    s = spriteState.disabledSprite;
                    break;
            }
            // For Normal s is still null, which takes away the override of the former state.
            image->overrideSprite = s;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    EventSystem::Current().SetSelectedGameObject(&gameObject());
    isPointerDown_ = true;
    RefreshVisuals();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    isPointerDown_ = false;
    RefreshVisuals();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    isPointerInside_ = true;
    RefreshVisuals();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    isPointerInside_ = false;
    RefreshVisuals();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    RefreshVisuals();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    RefreshVisuals();
}

}  // namespace Engine::UI
