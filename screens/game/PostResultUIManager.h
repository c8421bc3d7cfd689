// The post-result screen ("postresult"): track selection, restart, settings and lobby. Track
// selection and restart are offered only in quick mode.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/menu/MenuController.h"

namespace Engine::UI {
class Text;
}
namespace Quillfen::Input {
class Button;
}

namespace Zorvik::Menu {

class PostResultUIManager : public Quillfen::Menu::MenuController {
public:
    static constexpr const char* kPath = "postresult";
    static constexpr const char* kQuickMode = "ZORVIK";
    static constexpr const char* kCompetitionMode = "KOMPETISI";

    Engine::Ref<Engine::UI::Text> gameModeText;
    Engine::Ref<Quillfen::Input::Button> trackSelectionBtn;
    Engine::Ref<Quillfen::Input::Button> restartBtn;
    Engine::Ref<Quillfen::Input::Button> settingBtn;
    Engine::Ref<Quillfen::Input::Button> lobbyBtn;
    bool isCompetitionGameMode = false;  // not read

    std::string Path() const override { return kPath; }

    void OnTrackSelectionPressed();
    void OnRestartPressed();
    void OnSettingPressed();
    void OnLobbyPressed();

protected:
    void Start() override;
};

}  // namespace Zorvik::Menu
