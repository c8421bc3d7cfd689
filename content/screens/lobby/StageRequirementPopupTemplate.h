// The template of the popup "stagerequirement" ("menu/stagerequirementPopup"): the stage's title,
// the required time and point target rows, continue and exit.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Content {

class StageRequirementPopupTemplate {
public:
    StageRequirementPopupTemplate() = delete;

    static Engine::ObjectTemplate Make();
};

}  // namespace Zorvik::Content
