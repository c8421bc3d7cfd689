// The template of the stage overview, "menu/stageoverview/stageoverviewCanvas": the model's frame
// with the stage name and the quick-mode arrows, the leaderboard with its row template, the
// competition panel with its page buttons and period markers, the chances and play.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Content {

class StageOverviewTemplate {
public:
    StageOverviewTemplate() = delete;

    static constexpr float kRowHeight = 64.0f;  // leaderboard row (canvas units)
    // The overview models' stage, out of sight of the lobby's camera (m), and its camera.
    static constexpr Engine::Vector3 kStagePosition{0.0f, -5000.0f, 0.0f};
    static constexpr Engine::Vector3 kCameraOffset{0.0f, 8.5f, -8.5f};  // from the model's centre (m)
    static constexpr float kCameraFieldOfView = 48.0f;                  // vertical (degrees)
    static constexpr float kModelYaw = 0.0f;                            // degrees

    static Engine::ObjectTemplate Make();
    // One leaderboard row (a LeaderboardListItem).
    static Engine::ObjectTemplate Row();
};

}  // namespace Zorvik::Content
