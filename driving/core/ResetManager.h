// The restart hub: one parameterless Reset event that puts every part of the run back to its
// start without reloading the scene. One per driving scene, reached through Instance().
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Core {

class ResetManager : public Engine::Behaviour {
public:
    // The restart hub of the current scene; null when there is none.
    static ResetManager* Instance() { return instance_; }

    // Raises Reset (HUD and post-result restart buttons).
    void ResetGame();
    // Raises Reset; bound to the release of the restart button.
    void OnReset();

    int ExecutionOrder() const override;

    Engine::Ref<Quillfen::Input::Button> resetBtn;  // the on-screen restart button (scene setting)

    Engine::Event<> Reset;  // restart the run in place

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static ResetManager* instance_ = nullptr;
};

}  // namespace Zorvik::Core
