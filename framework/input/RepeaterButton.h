// A button that also fires ButtonHeld while held: first after MaxHold then Interval seconds of game
// time, then again every Interval plus a frame. Nothing repeats while the time scale is 0.
#pragma once

#include "engine/core/Event.h"
#include "framework/input/Button.h"

namespace Quillfen::Input {

class RepeaterButton : public Button {
public:
    static constexpr float Interval = 0.5f;  // between repeats (s of game time)
    static constexpr float MaxHold = 0.5f;   // held before the repeat starts (s of game time)

    Engine::Event<> ButtonHeld;

    float HoldTimer() const { return holdTimer; }
    float IntervalTimer() const { return intervalTimer; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float holdTimer = 0.0f;      // held so far, up to MaxHold (s)
    float intervalTimer = 0.0f;  // since the last repeat, up to Interval (s)
};

}  // namespace Quillfen::Input
