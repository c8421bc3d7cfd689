// The agreement check box of the registration form: valid while it is on.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "screens/profile/IRegistrationForm.h"

namespace Zorvik::Menu {

class RegistrationToggle : public Engine::Behaviour, public IRegistrationForm {
public:
    static constexpr std::string_view kMessageSuffix = " Must be Checked";

    Engine::Ref<Engine::UI::Toggle> toggle;  // on this object, taken when enabled
    std::string fieldName;                   // named in the message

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
    Engine::Connection connection;  // to the check box, while enabled
};

}  // namespace Zorvik::Menu
