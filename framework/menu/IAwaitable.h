// Role of a screen part that others can wait for; declared for screens.
#pragma once

#include "engine/core/Task.h"

namespace Quillfen::Menu {

class IAwaitable {
public:
    virtual ~IAwaitable() = default;
    virtual Engine::Task<void> Task() = 0;
};

}  // namespace Quillfen::Menu
