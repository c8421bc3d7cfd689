// The main-menu scene "MainMenu": the lobby's menu manager, error handler, background, home
// screen and header, and the templates of every menu and popup the lobby opens by path.
#pragma once

namespace Engine {
class ResourceRegistry;
class Scene;
}  // namespace Engine

namespace Zorvik::Content {

class MainMenuScene {
public:
    MainMenuScene() = delete;

    // The templates the scene's menus and popups are made from. Each screen of the lobby
    // registers its own here (stage select and overview; the garage, profile and settings menus).
    static void RegisterTemplates(Engine::ResourceRegistry& resources);
    static void Build(Engine::Scene& scene);
};

}  // namespace Zorvik::Content
