// One stage button of stage select: the stage id, the button that reports it and its hint.
#pragma once

#include "engine/core/Ref.h"

namespace Zorvik::Input {
class ButtonPath;
}

namespace Zorvik::Menu {

class StageReqPop;

struct StageSelectButton {
    int id = 0;                                 // the stage id
    Engine::Ref<Input::ButtonPath> buttonPath;  // its Path text holds the stage id in decimal
    Engine::Ref<StageReqPop> stageReqPop;       // the requirement hint on the button, or none
};

}  // namespace Zorvik::Menu
