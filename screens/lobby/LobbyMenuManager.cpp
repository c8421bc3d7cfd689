/*
 * Sets the frame pacing when the lobby starts, and turns a back press on the root into a popup
 * whose answer decides whether the platform is asked to quit. The question runs as a coroutine, so
 * BackOnRoot returns while the popup is still open. Two further methods do their work in developer
 * mode and otherwise return false.
 */
#include "screens/lobby/LobbyMenuManager.h"

#include <string>

#include "driving/scene/ZorvikUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Menu {

void LobbyMenuManager::Start() {
    Engine::TimeState& time = Engine::Runtime::Current().Time();
    time.vSyncCount = 0;
    time.targetFrameRate = kTargetFrameRate;
    // The widgets hear of the root at once rather than at the first menu change.
    InternalUpdateWidget();
}

void LobbyMenuManager::BackOnRoot() { quitQuestion = AskQuit(); }

Engine::Task<void> LobbyMenuManager::AskQuit() {
    Engine::Task<int> question = Quillfen::Menu::MenuManager::ShowPopup<int>(
        "confirmation", {std::string(kQuitQuestion), std::string(kQuitConfirm), std::string(kQuitCancel)});
    // Without a valid task there is no answer to wait for, and the game stays open.
    if (!question.Valid()) co_return;
    const int answer = co_await std::move(question);
    // Answer 1 alone leads to quitting; any other value just ends the question.
    if (answer != 1) co_return;
    if (auto* platform = Engine::Runtime::Current().FindModule<Engine::Platform>()) platform->RequestQuit();
}

bool LobbyMenuManager::ShowPopup() {
    if (!ZorvikUtility::IsDeveloperMode()) return false;
    (void)Quillfen::Menu::MenuManager::ShowPopup<int>("error", {std::string("Editor Mode")});
    return true;
}

bool LobbyMenuManager::UnlockAllStage() {
    if (!ZorvikUtility::IsDeveloperMode()) return false;
    const Engine::Status unlocked = LocalData::PersistentLocalData::UnlockAllStage();
    // A failed unlock is logged and reported as false, the same result as outside developer mode.
    if (!unlocked.Ok()) Engine::Log::Error("UnlockAllStage: " + unlocked.ErrorMessage());
    return unlocked.Ok();
}

}  // namespace Zorvik::Menu
