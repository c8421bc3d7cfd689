// A drop-down of the registration form: valid unless its prohibited option is chosen.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "screens/profile/IRegistrationForm.h"

namespace Zorvik::Menu {

class RegistrationDropdownTMP : public Engine::Behaviour, public IRegistrationForm {
public:
    static constexpr std::string_view kMessageSuffix = " is Not Valid";

    Engine::Ref<Engine::UI::Dropdown> dropdown;  // on this object, taken when enabled
    std::string fieldName;                       // named in the message
    int prohibitedValue = 0;                     // the option that may not stay chosen (-1: none)

    bool isValid() const override;
    std::string ValidationMessage() const override { return fieldName + std::string(kMessageSuffix); }
    std::string Name() const override { return gameObject().Name(); }
    Engine::Event<>& OnChangedValue() override { return changedValue; }
    Engine::Event<>& OnEndEdit() override { return endEdit; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Event<> changedValue;
    Engine::Event<> endEdit;
    Engine::Connection connection;  // to the drop-down, while enabled
};

}  // namespace Zorvik::Menu
