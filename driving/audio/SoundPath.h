// Names of the game's sounds: music tracks start with "BGM.", effects with "SFX.".
#pragma once

#include <string_view>

namespace Zorvik {

class SoundPath {
public:
    SoundPath() = delete;

    static constexpr std::string_view BGM_Login = "BGM.Login";
    static constexpr std::string_view BGM_MainMenu = "BGM.MainMenu";
    static constexpr std::string_view BGM_Modification = "BGM.Modification";
    // Prefix of the stage tracks: "BGM.Stage", "_" and the two-digit stage number.
    static constexpr std::string_view BGM_Stage = "BGM.Stage";
    static constexpr std::string_view SFX_GenericButton = "SFX.GenericButton";
    static constexpr std::string_view SFX_GameStartButton = "SFX.GameStartButton";
    static constexpr std::string_view SFX_RaceStartTimer = "SFX.Countdown_Timer";
    static constexpr std::string_view SFX_RaceStartGO = "SFX.Countdown_Start";
};

}  // namespace Zorvik
