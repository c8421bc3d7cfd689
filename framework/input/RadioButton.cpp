/*
 * Numbers its options on waking, then keeps them in step with one stored value. An option's click
 * comes back as its index, goes through SetValue to repaint the group, and is then announced;
 * SetValue alone announces nothing.
 */
#include "framework/input/RadioButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quillfen::Input {

void RadioButton::Awake() {
    int position = 0;
    for (RadioToggleButton* option : GetComponentsInChildren<RadioToggleButton>()) {
        option->SetIndex(position);
        connections.push_back(option->RadioPressed.Subscribe(*this, [this](int index) { OnOptionPressed(index); }));
        option->SetState(position == value);
        buttons.emplace_back(option);
        ++position;
    }
    awoken = true;
    const int count = static_cast<int>(buttons.size());
    if (count < value)
        Engine::Log::Error("value out of range " + std::to_string(value) + " > " + std::to_string(count));
}

void RadioButton::OnDestroy() {
    for (Engine::Connection& c : connections) c.Disconnect();
    connections.clear();
    ValueChanged.Clear();
}

void RadioButton::SetValue(int v) {
    if (v < 0) {
        Engine::Log::Error("value out of range " + std::to_string(v) + " < 0");
        return;
    }
    // Before waking there are no options to count, so the upper bound is left for Awake to check.
    if (!awoken) {
        value = v;
        return;
    }
    const int count = static_cast<int>(buttons.size());
    if (v > count) {
        Engine::Log::Error("value out of range " + std::to_string(v) + " > " + std::to_string(count));
        return;
    }
    value = v;
    // With three options, 1 shows false, true, false, while 3 passes the check above and clears
    // them all.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (RadioToggleButton* option = buttons[i].Get()) option->SetState(static_cast<int>(i) == v);
    }
}

void RadioButton::OnOptionPressed(int index) {
    SetValue(index);
    ValueChanged.Invoke(index);
}

}  // namespace Quillfen::Input
