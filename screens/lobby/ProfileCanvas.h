// The greeting badge of the header with the player's name.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Zorvik::Menu {

class ProfileCanvas : public Engine::Behaviour {
public:
    std::string PlayerName;                        // "Player Name" once started
    int pictureIndex = 1;                          // the helmet picture ("Helmet", default 1)
    Engine::Ref<Engine::UI::Image> playerIconImg;  // keeps its scene picture
    Engine::Ref<Engine::UI::Text> playerNameText;
    Engine::Ref<Engine::UI::Slider> playerExpSlider;  // keeps its scene value

    void InitializeMockupProfile();
    void Updateprofile();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace Zorvik::Menu
