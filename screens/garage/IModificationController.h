// The garage as its pages see it: shows the stored car on the preview.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Zorvik::Menu {

class IModificationController {
public:
    virtual ~IModificationController() = default;
    virtual Engine::Event<const std::string&>& OnChangedCar() = 0;
    virtual void SetCar() = 0;
};

}  // namespace Zorvik::Menu
