// Gives a button or a tab button the standard click sound on release.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quillfen::Input {
class Button;
class TabButton;
}  // namespace Quillfen::Input

namespace Zorvik {

class GenericButtonSound : public Engine::Behaviour {
public:
    // Plays "SFX.GenericButton".
    void PlaySound();

protected:
    void Awake() override;

private:
    Engine::Ref<Quillfen::Input::Button> button;        // on this object, or none
    Engine::Ref<Quillfen::Input::TabButton> tabButton;  // used when there is no button
};

}  // namespace Zorvik
