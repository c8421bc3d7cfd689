// Builds the sign-in scene "StartScene": the backdrop, the login canvas (Play Games, Google, Apple
// and experimental buttons, the terms toggle and link), the welcome canvas with the greeting and
// the start button, the spinner, the scene's error handler and the login controller.
#pragma once

namespace Engine {
class Scene;
}

namespace Zorvik::Content {

class LoginScene {
public:
    LoginScene() = delete;

    static constexpr int backdropOrder = 0;  // canvas sorting orders
    static constexpr int screensOrder = 10;
    static constexpr int spinnerOrder = 20;
    static constexpr float spinnerSpeed = 240.0f;  // degrees/s, clockwise

    static void Build(Engine::Scene& scene);
};

}  // namespace Zorvik::Content
