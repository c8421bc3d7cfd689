// A text field of the registration form: an e-mail field is valid for one plain address, any
// other field when it is not empty.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "screens/profile/IRegistrationForm.h"

namespace Zorvik::Menu {

class RegistrationInputFieldTMP : public Engine::Behaviour, public IRegistrationForm {
public:
    static constexpr std::string_view kMessageSuffix = " tidak sesuai";

    Engine::Ref<Engine::UI::InputField> tMP;  // the field on this object, taken when enabled
    std::string inputFieldName;               // named in the message ("Email")

    bool isValid() const override;
    std::string ValidationMessage() const override { return inputFieldName + std::string(kMessageSuffix); }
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
    Engine::Connection changeConnection;  // to the field, while enabled
    Engine::Connection endConnection;
};

}  // namespace Zorvik::Menu
