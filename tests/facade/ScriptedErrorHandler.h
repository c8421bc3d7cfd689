// An error handler for tests: records every text and answers from a script, either at once (as a
// handler that shows nothing) or a frame later (as a popup the player answers).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "driving/scene/ErrorHandler.h"
#include "engine/core/Awaitables.h"

namespace Zorvik::Testing {

class ScriptedErrorHandler : public ErrorHandler {
public:
    std::vector<std::string> shown;
    std::deque<int> answers;       // next answers; empty: -1 (closed)
    bool answerAtOnce = false;     // true: no popup, the answer is there at once
    std::function<void()> onShow;  // runs while the "popup" is up (before the answer)

protected:
    Engine::Task<int> OnHandle(std::string errorMessage) override {
        shown.push_back(errorMessage);
        if (onShow) onShow();
        int answer = -1;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (!answerAtOnce) co_await Engine::NextFrame();
        co_return answer;
    }
};

}  // namespace Zorvik::Testing
