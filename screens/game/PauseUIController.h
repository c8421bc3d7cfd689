// The pause menu ("pause"), opened by the HUD's pause button at time scale 0: resume gives clock
// and car back when the run is in play; the lobby leaves the scene. The back key resumes too.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/menu/IBackOverride.h"
#include "framework/menu/MenuController.h"

namespace Engine::UI {
class Text;
}
namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Menu {

class PauseUIController : public Quillfen::Menu::MenuController, public Quillfen::Menu::IBackOverride {
public:
    static constexpr const char* kPath = "pause";
    static constexpr const char* kQuickHeader = "Hasil Zorvik";
    static constexpr const char* kCompetitionHeader = "Hasil Kompetisi";

    Engine::Ref<Engine::UI::Text> headerText;
    Engine::Ref<Engine::UI::Text> trackNameTxt;
    Engine::Ref<Quillfen::Input::Button> resumeBtn;
    Engine::Ref<Quillfen::Input::Button> lobbyBtn;

    std::string Path() const override { return kPath; }

    void OnPressedResume();
    void OnPressedLobby();
    // The back key resumes, as the resume button does.
    void Back(const std::string& path) override;

protected:
    void OnAwake() override;
    void Start() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;
};

}  // namespace Zorvik::Menu
