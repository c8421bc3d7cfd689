// The menu manager of the main-menu scene: paces the menus at 30 frames a second without
// vertical sync and asks whether to quit when back is pressed on the root. Its start step also
// tells every widget the root path, so the header, home screen and background show the lobby's
// root from the first frame.
#pragma once

#include <string_view>

#include "engine/core/Task.h"
#include "framework/menu/MenuManager.h"

namespace Zorvik::Menu {

class LobbyMenuManager : public Quillfen::Menu::MenuManager {
public:
    static constexpr int kTargetFrameRate = 30;  // frames per second while the lobby runs
    static constexpr std::string_view kQuitQuestion = "APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?";
    static constexpr std::string_view kQuitConfirm = "KELUAR";
    static constexpr std::string_view kQuitCancel = "BATAL";

    // Test aids, reachable only in developer mode: the error popup with "Editor Mode", and every
    // stage of the local stage progress opened. False (nothing done) outside developer mode.
    bool ShowPopup();
    bool UnlockAllStage();

    // The quit question's wait, for tests; none before back was pressed on the root.
    const Engine::Task<void>& QuitQuestion() const { return quitQuestion; }

protected:
    void Start() override;
    void BackOnRoot() override;

private:
    Engine::Task<void> AskQuit();

    Engine::Task<void> quitQuestion;  // the last quit question
};

}  // namespace Zorvik::Menu
