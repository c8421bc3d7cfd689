// The template of the stage overview, "menu/stageoverview/stageoverviewCanvas": the model's frame
// with the stage name and the quick-mode arrows, the leaderboard with its row template, the
// competition panel with its page buttons and period markers, the chances and play.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Content {

class StageOverviewTemplate {
public:
    StageOverviewTemplate() = delete;

    static constexpr float kRowHeight = 64.0f;  // leaderboard row (canvas units)

    static Engine::ObjectTemplate Make();
    // One leaderboard row (a LeaderboardListItem).
    static Engine::ObjectTemplate Row();
};

}  // namespace Zorvik::Content
