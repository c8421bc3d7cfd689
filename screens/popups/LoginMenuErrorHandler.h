// The login scene's error handler: shows each failure in the "error" popup, once while that popup
// is open, and forgets the text when the popup closes (a repeat that fails again asks again).
#pragma once

#include <optional>
#include <string>

#include "driving/scene/ErrorHandler.h"
#include "engine/core/Task.h"

namespace Zorvik::Menu::Login {

class LoginMenuErrorHandler : public ErrorHandler {
public:
    // The answer for the text of the popup that is still open: no second popup; the facade
    // repeats such a call a bounded number of times while the player decides.
    static constexpr int kAnswerWhileShown = 1;

    const std::optional<std::string>& LastErrorMessage() const { return lastErrorMessage; }

protected:
    Engine::Task<int> OnHandle(std::string errorMessage) override;

private:
    // Waits for the popup's answer and forgets the text before handing the answer on, so the
    // waiting call resumes with the text forgotten.
    Engine::Task<int> ClearLast(Engine::Task<int> popupTask);

    std::optional<std::string> lastErrorMessage;  // the text last shown; none at first
};

}  // namespace Zorvik::Menu::Login
