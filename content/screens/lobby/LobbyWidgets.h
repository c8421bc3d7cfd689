// The lobby's widgets that live in the main-menu scene itself rather than in menu templates: the
// background, the home screen and the header bar.
#pragma once

namespace Zorvik::Menu {
class Background;
class HeaderController;
class HomeController;
}  // namespace Zorvik::Menu

namespace Zorvik::Content {

class LobbyWidgets {
public:
    LobbyWidgets() = delete;

    static Menu::Background& BuildBackground();
    static Menu::HomeController& BuildHome();
    static Menu::HeaderController& BuildHeader();
};

}  // namespace Zorvik::Content
