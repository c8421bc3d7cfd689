#include "content/scenes/GameScene.h"

#include <memory>

#include "content/car/CarTemplate.h"
#include "content/course/CourseRig.h"
#include "content/course/CourseTemplates.h"
#include "content/screens/game/GameScreens.h"
#include "content/ui/ControlSchemeTemplates.h"
#include "content/ui/UiParts.h"
#include "driving/audio/AudioManager.h"
#include "driving/camera/CameraController.h"
#include "driving/car/CarSpawner.h"
#include "driving/core/GameManager.h"
#include "driving/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Zorvik::Content {

void GameScene::Build(Engine::Scene& /*scene*/) {
    // Restart hub, cones, ground and walls, monument manager, course builder, run controller,
    // start sequencer and drift scorer, in this order.
    CourseRig rig = CourseRig::Build();
    Core::GameManager& run = *rig.gameManager;

    // The input manager wakes before the camera and the car, which subscribe to it.
    Engine::GameObject& canvas = UiParts::Canvas("ControllerCanvas", 10);
    run.controllerCanvasObj = &canvas;
    auto& input = Engine::GameObject::Create("InputManager").AddComponent<Input::InputManager>();
    ControlSchemeTemplates::AssignTo(input);
    input.controllerCanvasObj = &canvas;

    auto& spawner = Engine::GameObject::Create("CarSpawner").AddComponent<Car::CarSpawner>();
    spawner.carTemplate =
        std::make_shared<Engine::ObjectTemplate>(CourseTemplates::WithGuideArrow(CarTemplate::Stored()));
    run.carSpawner = &spawner;

    Engine::GameObject& cameraObject = Engine::GameObject::Create("CarCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPositionAndRotation(cameraStart, Engine::Quaternion::Euler(cameraStartEuler));
    auto& lens = cameraObject.AddComponent<Engine::Camera>();
    lens.fieldOfView = 60.0f;
    lens.farClipPlane = 1500.0f;
    auto& camera = cameraObject.AddComponent<CameraController>();
    camera.chasePosition = chasePosition;
    camera.chaseBias = chaseBias;
    camera.lookDistance = lookDistance;
    camera.hoodPosition = hoodPosition;
    camera.birdPosition = birdPosition;
    camera.birdBias = birdBias;
    run.carCameraObj = &cameraObject;

    Engine::GameObject& sun = Engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles(sunEuler);
    sun.AddComponent<Engine::Light>();

    run.music = AudioManager::Instance();

    // The in-game menu manager, the HUD and the start lights, after the run's parts they listen to.
    GameScreens::Build();
}

}  // namespace Zorvik::Content
