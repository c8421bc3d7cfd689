// An animation a menu runs when it shows (In) or hides (Out); each completes after its length.
#pragma once

#include "engine/core/Task.h"

namespace Quillfen::Menu {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual Engine::Task<void> In() = 0;
    virtual Engine::Task<void> Out() = 0;
};

}  // namespace Quillfen::Menu
