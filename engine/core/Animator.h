// Named parameters of an object's animation (bool flags such as a button's "Input"): whoever plays
// the animation reads them or listens for their changes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {

class Animator : public Behaviour {
public:
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    // Raises ParameterChanged when the value changes.
    void SetBool(std::string_view name, bool value);

    Event<const std::string&, bool> ParameterChanged;  // name, new value

protected:
    void OnDestroy() override { ParameterChanged.Clear(); }

private:
    std::map<std::string, bool, std::less<>> bools_;  // parameter name -> value
};

}  // namespace Engine
