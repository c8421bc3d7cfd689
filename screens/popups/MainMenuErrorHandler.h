// The main-menu scene's error handler: shows a failure in the "error" popup unless it has the text
// shown last, which it answers 1 at once; it remembers that text as long as the scene lasts.
#pragma once

#include <optional>
#include <string>

#include "driving/scene/ErrorHandler.h"
#include "engine/core/Task.h"

namespace Zorvik::Menu {

class MainMenuErrorHandler : public ErrorHandler {
public:
    static constexpr int kAnswerForRepeatedText = 1;

    const std::optional<std::string>& LastErrorMessage() const { return lastErrorMessage; }

    // A forgetting step for a caller the game does not have: after the popup closes, a rejected
    // credential is cleared and the game goes back to the sign-in scene; any other text is
    // forgotten.
    Engine::Task<void> ClearLast(Engine::Task<int> popupTask);

protected:
    Engine::Task<int> OnHandle(std::string errorMessage) override;

private:
    std::optional<std::string> lastErrorMessage;  // the text last shown; none at first
};

}  // namespace Zorvik::Menu
