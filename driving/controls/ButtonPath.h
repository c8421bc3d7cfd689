// A framework button that reports its path text when released (stage select: one per stage).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/input/Button.h"

namespace Zorvik::Input {

class ButtonPath : public Quillfen::Input::Button {
public:
    std::string Path;  // the text reported
    Engine::Event<const std::string&> ButtonPressed;

protected:
    void Start() override;
};

}  // namespace Zorvik::Input
