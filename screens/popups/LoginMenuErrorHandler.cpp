#include "screens/popups/LoginMenuErrorHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/ErrorPopup.h"

namespace Zorvik::Menu::Login {

Engine::Task<int> LoginMenuErrorHandler::OnHandle(std::string errorMessage) {
    if (lastErrorMessage == errorMessage) co_return kAnswerWhileShown;
    lastErrorMessage = errorMessage;
    Engine::Task<int> popupTask =
        Quillfen::Menu::MenuManager::ShowPopup<int>(std::string(ErrorPopup::kPath), {errorMessage});
    if (!popupTask.Valid()) {
        // Nobody can be asked: give up on the call rather than repeat it unseen.
        Engine::Log::Error("The error popup could not be shown");
        lastErrorMessage.reset();
        co_return -1;
    }
    co_return co_await ClearLast(std::move(popupTask));
}

Engine::Task<int> LoginMenuErrorHandler::ClearLast(Engine::Task<int> popupTask) {
    Engine::Ref<LoginMenuErrorHandler> self(this);
    const int answer = co_await popupTask;
    if (self) self->lastErrorMessage = std::string();
    co_return answer;
}

}  // namespace Zorvik::Menu::Login
