// A development helper behind `--open-menu PATH`: signs in on the sign-in screen as a player would
// (ticks the terms, presses the Play Games button, then start), and once the next scene's menu
// manager has run for a second opens the menu path there, once (pictures of the lobby's menus).
// The stage overview opens in quick mode on its stage, as stage select opens it; "competition"
// opens it in competition mode, as the home screen's competition button does. In a run,
// "postresult" presses the result's "Lanjut" once it takes presses; "welcome" stays on the
// greeting after signing in.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Zorvik::App {

class MenuOpener : public Engine::Behaviour {
public:
    static constexpr double kSettleSeconds = 1.0;  // real time the scene runs before the menu opens

    std::string path;  // the menu path to open; empty: stay on the root
    int stage = 0;     // "stageoverview": the stage shown, picked as stage select picks it (0: none)

protected:
    void Update() override;

private:
    std::string sceneSeen;  // the scene the settling time counts in
    double sceneSince = -1.0;
    bool opened = false;
};

}  // namespace Zorvik::App
