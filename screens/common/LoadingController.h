// The spinning busy indicator that a screen shows while it waits for the server: showing and
// hiding activate and deactivate its object; while active its rectangle turns.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Menu {

class LoadingController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> loadingRectTr;  // the rectangle that spins
    float rotSpeed = 0.0f;                                 // clockwise on screen (degrees/s)

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Update() override;
};

}  // namespace Zorvik::Menu
