#include "content/scenes/MainMenuScene.h"

#include "content/screens/lobby/LobbyTemplates.h"
#include "content/screens/lobby/LobbyWidgets.h"
#include "driving/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "screens/lobby/LobbyMenuManager.h"
#include "screens/popups/MainMenuErrorHandler.h"

namespace Zorvik::Content {

void MainMenuScene::RegisterTemplates(Engine::ResourceRegistry& resources) {
    // The popups "error" and "confirmation", and the garage, profile and settings menus, are
    // registered with the game's other templates (GameScenes); the lobby's own menus here.
    LobbyTemplates::Register(resources);  // "stageselect", "stageoverview", "stagerequirement"
}

void MainMenuScene::Build(Engine::Scene& /*scene*/) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0f, 1.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.04f, 0.06f, 0.13f};

    // The widgets come before the manager, which collects them as it wakes.
    LobbyWidgets::BuildBackground();
    LobbyWidgets::BuildHome();
    LobbyWidgets::BuildHeader();
    AudioManager::Instance();

    Engine::GameObject::Create("ErrorHandler").AddComponent<Menu::MainMenuErrorHandler>();
    Engine::GameObject& managerObject = Engine::GameObject::Create("LobbyMenuManager");
    auto& manager = managerObject.AddComponent<Menu::LobbyMenuManager>();
    manager.uiCamera = &camera;
}

}  // namespace Zorvik::Content
