// The requirement hint on a stage button: its text bubble shows while the player holds the info
// button and hides on release or when the pointer slides off.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"

namespace Zorvik::Menu {

class StageReqPop : public Engine::Behaviour {
public:
    Engine::Ref<Quillfen::Input::Button> infoButton;  // held to show the bubble
    Engine::Ref<Engine::GameObject> infoObj;          // the text bubble
    Engine::Ref<Engine::UI::Text> infoText;           // the label inside the bubble

    void Initialize(const std::string& info);
    // Hides the whole hint.
    void Hide();
    void ShowInfo();
    void HideInfo();

protected:
    void Awake() override;
};

}  // namespace Zorvik::Menu
