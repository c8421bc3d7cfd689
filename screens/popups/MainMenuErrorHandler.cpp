#include "screens/popups/MainMenuErrorHandler.h"

#include "driving/scene/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/menu/MenuManager.h"
#include "screens/popups/ErrorPopup.h"
#include "services/Credential.h"

namespace Zorvik::Menu {

Engine::Task<int> MainMenuErrorHandler::OnHandle(std::string errorMessage) {
    int answer = kAnswerForRepeatedText;
    if (lastErrorMessage != errorMessage) {
        lastErrorMessage = errorMessage;
        Engine::Task<int> popupTask =
            Quillfen::Menu::MenuManager::ShowPopup<int>(std::string(Login::ErrorPopup::kPath), {errorMessage});
        if (!popupTask.Valid()) {
            Engine::Log::Error("The error popup could not be shown");
            co_return -1;
        }
        answer = co_await popupTask;
    }
    co_return answer;
}

Engine::Task<void> MainMenuErrorHandler::ClearLast(Engine::Task<int> popupTask) {
    Engine::Ref<MainMenuErrorHandler> self(this);
    co_await popupTask;
    if (!self) co_return;
    if (self->lastErrorMessage && self->lastErrorMessage->find("Invalid Credential") != std::string::npos) {
        Services::Credential::Clear();
        Engine::Runtime::Current().Scenes().LoadSceneAsync(std::string(SceneList::StartScene));
        co_return;
    }
    self->lastErrorMessage = std::string();
}

}  // namespace Zorvik::Menu
