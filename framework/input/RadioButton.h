// A radio group: the RadioToggleButton options among its active descendants, numbered in
// hierarchy order, of which the one at Value is shown chosen. Value may equal the number of
// options (nothing chosen).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/input/RadioToggleButton.h"

namespace Quillfen::Input {

class RadioButton : public Engine::Behaviour {
public:
    Engine::Event<int> ValueChanged;  // raised on every option click, also of the chosen one

    int Value() const { return value; }
    // Logs and ignores a negative value or one above the number of options; before the group
    // wakes (templates) the value is only stored.
    void SetValue(int v);
    const std::vector<Engine::Ref<RadioToggleButton>>& Buttons() const { return buttons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOptionPressed(int index);

    std::vector<Engine::Ref<RadioToggleButton>> buttons;  // options in hierarchy order
    std::vector<Engine::Connection> connections;          // to the options' RadioPressed
    int value = 0;                                        // chosen option
    bool awoken = false;                                  // options known
};

}  // namespace Quillfen::Input
