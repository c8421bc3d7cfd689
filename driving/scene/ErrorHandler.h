// Base of a scene's error handler: shows a failure reported by the server call facade and
// answers whether to try again (above 0) or give up.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/Task.h"

namespace Zorvik {

class ErrorHandler : public Engine::Behaviour {
public:
    // Passes the text to the first active handler of the loaded scenes and yields its answer;
    // 1 at once when there is none.
    static Engine::Task<int> Handle(std::string errorMessage) {
        ErrorHandler* handler = Engine::FindObjectOfType<ErrorHandler>();
        if (!handler) co_return 1;
        co_return co_await handler->OnHandle(std::move(errorMessage));
    }

protected:
    virtual Engine::Task<int> OnHandle(std::string errorMessage) = 0;
};

}  // namespace Zorvik
