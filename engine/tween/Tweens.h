// Starting tweens: moves (world, local, anchored), scale, fades (canvas group, image and label
// alpha), colours, any value through accessors, and sequences. Each starts playing at once on the
// current runtime's TweenRunner, bound to its target: a destroyed target stops it silently.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweening {

class Tweens {
public:
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween AnchorMove(UI::RectTransform& rect, Vector2 end, float duration);
    static Tween Fade(UI::CanvasGroup& group, float endAlpha, float duration);
    // Image or label alpha.
    static Tween Fade(UI::Graphic& graphic, float endAlpha, float duration);
    static Tween ColorTo(UI::Graphic& graphic, Color end, float duration);

    static Sequence NewSequence();

    // Kills the tweens bound to the object (completing them first when asked); how many.
    static int Kill(const Object& target, bool complete = false);
    static void KillAll(bool complete = false);
    static TweenRunner& Runner();

private:
    static Tween Start(std::shared_ptr<TweenCore> core, float duration);
};

}  // namespace Engine::Tweening
