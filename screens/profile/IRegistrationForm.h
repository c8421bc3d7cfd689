// One field of the registration form as the checker sees it: whether it is valid, the message to
// show when it is not, and when it changed or its editing ended.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Zorvik::Menu {

class IRegistrationForm {
public:
    virtual ~IRegistrationForm() = default;
    virtual bool isValid() const = 0;
    virtual std::string ValidationMessage() const = 0;
    virtual std::string Name() const = 0;  // the field's scene object
    virtual Engine::Event<>& OnChangedValue() = 0;
    virtual Engine::Event<>& OnEndEdit() = 0;
};

}  // namespace Zorvik::Menu
