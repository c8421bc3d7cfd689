// One row of a leaderboard: rank, player, track, time, penalty and drift score, on a background
// that alternates between even and odd rows.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Zorvik::Menu {

class LeaderboardListItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text_Rank;
    Engine::Ref<Engine::UI::Text> text_UserName;
    Engine::Ref<Engine::UI::Text> text_TrackName;
    Engine::Ref<Engine::UI::Text> text_TimeData;
    Engine::Ref<Engine::UI::Text> text_Penalty;
    Engine::Ref<Engine::UI::Text> text_DriftScore;
    Engine::Ref<Engine::UI::Image> image_Background;  // may be absent
    std::shared_ptr<const Engine::UI::Sprite> bg_1;   // even rows
    std::shared_ptr<const Engine::UI::Sprite> bg_2;   // odd rows
    Engine::Color bgColor1 = Engine::Color::White();  // set in the scene; not used by the row
    Engine::Color bgColor2 = Engine::Color::White();

    void Display(const std::string& rank, const std::string& userName, const std::string& trackName,
                 const std::string& time, const std::string& penalty, const std::string& driftScore, int idx);
};

}  // namespace Zorvik::Menu
