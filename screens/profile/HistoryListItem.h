// One row of a race history: number, date, track and final time on an alternating background.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Zorvik::Menu {

class HistoryListItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text_No;
    Engine::Ref<Engine::UI::Text> text_TimeData;
    Engine::Ref<Engine::UI::Text> text_TrackName;
    Engine::Ref<Engine::UI::Text> text_DateData;
    Engine::Ref<Engine::UI::Image> image_Background;
    std::shared_ptr<const Engine::UI::Sprite> bgSprite1;  // even rows
    std::shared_ptr<const Engine::UI::Sprite> bgSprite2;  // odd rows

    void Display(const std::string& no, const std::string& raceDate, const std::string& trackName,
                 const std::string& time, int idx);
};

}  // namespace Zorvik::Menu
