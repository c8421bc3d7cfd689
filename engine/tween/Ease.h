// Easing curves: how a tween's progress (0..1 of its time) becomes progress of its value.
// The back eases overshoot (in-back dips below 0 first, out-back passes 1 before settling).
#pragma once

namespace Engine::Tweening {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    static constexpr float kBackOvershoot = 1.70158f;  // how far the back eases overshoot

    // Eased progress for time progress t (0..1; clamped).
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine::Tweening
