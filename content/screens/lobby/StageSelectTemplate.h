// The template of stage select, "menu/stageselect/stageselectCanvas": the city name, seven city
// pages of three stage buttons in a paged scroll view with its arrows and bullets, the locked
// look, each button's requirement bubble, and the loading overlay.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Content {

class StageSelectTemplate {
public:
    StageSelectTemplate() = delete;

    static constexpr int kCities = 7;
    static constexpr int kStagesPerCity = 3;
    static constexpr float kPageHeight = 660.0f;  // canvas units
    static constexpr float kCardWidth = 440.0f;
    static constexpr float kCardHeight = 520.0f;
    static constexpr float kCardSpacing = 520.0f;  // between card centres

    static Engine::ObjectTemplate Make();
};

}  // namespace Zorvik::Content
