// Animated look of a button: a press on an active button sets the animator's "Input" flag, which
// the animation itself is expected to clear.
#pragma once

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/input/IButtonView.h"

namespace Quillfen::Input {

class ButtonAnimatedView : public Engine::Behaviour, public IButtonView {
public:
    static constexpr const char* kInputParameter = "Input";

    Engine::Ref<Engine::Animator> animator;  // plays the press animation

    void SetView(bool active, bool pressed) override;
};

}  // namespace Quillfen::Input
