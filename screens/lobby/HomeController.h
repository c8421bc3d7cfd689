// The home screen on the root of the lobby: quick race, competition and garage, with the
// main-menu music.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/input/Button.h"
#include "framework/menu/IWidget.h"

namespace Zorvik::Menu {

class HomeController : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    Engine::Ref<Quillfen::Input::Button> quickRaceBtn;
    Engine::Ref<Quillfen::Input::Button> competitionBtn;
    Engine::Ref<Quillfen::Input::Button> modificationBtn;

    void OnMenuChanged(const std::string& path) override;
    void AddListener();
    void OnQuickRacePressed();
    void OnCompetitionPressed();
    void OnModificationPressed();

protected:
    void Start() override;

private:
    bool listening = false;  // the buttons are wired
};

}  // namespace Zorvik::Menu
