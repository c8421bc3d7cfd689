/*
 * Builds tweens from a getter, a setter and an end value, and queues them on the current runtime's
 * runner. The component shortcuts wrap raw pointers in accessors and then bind the target, whose
 * life token stops the tween before a dead pointer is used. The queued core and the returned
 * handle are shared, so settings chained by the caller still reach the tween before its first
 * step.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/PropertyTween.h"

namespace Engine::Tweening {
namespace {

// A UI object's Transform follows its anchors only once synced: read it fresh.
void SyncUi(Transform& transform) {
    // Objects without a RectTransform need no sync and are left alone.
    if (auto* rect = transform.gameObject().GetComponent<UI::RectTransform>()) rect->SyncChain();
}

}  // namespace

// Looked up on each call, so it follows whichever runtime is current.
TweenRunner& Tweens::Runner() { return Runtime::Current().Module<TweenRunner>(); }

// Common end of the To overloads. A negative duration becomes 0, which makes the tween reach its
// end value on its first step once any delay has passed.
Tween Tweens::Start(std::shared_ptr<TweenCore> core, float duration) {
    core->duration = duration < 0 ? 0 : duration;
    Runner().Add(core);
    return Tween(std::move(core));
}

// The To overloads bind no target: whatever the accessors capture must outlive the tween, or the
// caller has to add SetTarget.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Start(std::make_shared<PropertyTween<float>>(std::move(get), std::move(set), end), duration);
}

Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return Start(std::make_shared<PropertyTween<Vector2>>(std::move(get), std::move(set), end), duration);
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Start(std::make_shared<PropertyTween<Vector3>>(std::move(get), std::move(set), end), duration);
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Start(std::make_shared<PropertyTween<Color>>(std::move(get), std::move(set), end), duration);
}

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    // The lambdas outlive this call, so they capture a pointer to the transform and not the local
    // reference parameter. SetTarget below guards it: Advance and Complete stop before GoTo once
    // the object is gone.
    Transform* t = &transform;
    Tween tween = To(
        [t] {
            SyncUi(*t);
            return t->Position();
        },
        [t](Vector3 v) {
            // Synced before writing too, as the anchors may have moved the element since the last
            // step.
            SyncUi(*t);
            t->SetPosition(v);
        },
        end, duration);
    return tween.SetTarget(transform.gameObject());
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    Tween tween = To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
    return tween.SetTarget(transform.gameObject());
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    Tween tween = To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
    return tween.SetTarget(transform.gameObject());
}

Tween Tweens::AnchorMove(UI::RectTransform& rect, Vector2 end, float duration) {
    UI::RectTransform* r = &rect;
    Tween tween =
        To([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
    // Bound to the component, not to its GameObject as the transform tweens are, so Kill should be
    // given this same rect.
    return tween.SetTarget(rect);
}

Tween Tweens::Fade(UI::CanvasGroup& group, float endAlpha, float duration) {
    UI::CanvasGroup* g = &group;
    Tween tween = To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
    return tween.SetTarget(group);
}

Tween Tweens::Fade(UI::Graphic& graphic, float endAlpha, float duration) {
    UI::Graphic* g = &graphic;
    // Touches alpha only, so the graphic's red, green and blue can be changed by other code
    // meanwhile.
    Tween tween = To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
    return tween.SetTarget(graphic);
}

Tween Tweens::ColorTo(UI::Graphic& graphic, Color end, float duration) {
    UI::Graphic* g = &graphic;
    // Writes all four channels, alpha included: a Fade running on the same graphic would be
    // overwritten, or overwrite this, depending on which steps last.
    Tween tween = To([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
    return tween.SetTarget(graphic);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Runner().Add(core);
    return Sequence(std::move(core));
}

// Matches by life token, so it finds only tweens bound through SetTarget, including those queued
// since the last step.
int Tweens::Kill(const Object& target, bool complete) { return Runner().Kill(target.LifeToken(), complete); }

void Tweens::KillAll(bool complete) { Runner().KillAll(complete); }

}  // namespace Engine::Tweening
