// The driving scene "Game": the run's parts in their waking order (restart hub, run controller,
// start sequencer, course builder...), the input manager, the car spawner, the follow camera with
// its views, the sun, the control canvas and the audio player, wired to each other.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Scene;
}

namespace Zorvik::Content {

class GameScene {
public:
    GameScene() = delete;

    // Follow camera views (m) and biases: behind and above the car, on its bonnet, high behind.
    static constexpr Engine::Vector3 chasePosition{0.0f, 2.6f, -6.5f};
    static constexpr float chaseBias = 0.85f;
    static constexpr float lookDistance = 4.0f;
    static constexpr Engine::Vector3 hoodPosition{0.0f, 1.2f, 0.6f};
    static constexpr Engine::Vector3 birdPosition{0.0f, 10.0f, -12.0f};
    static constexpr float birdBias = 0.9f;
    // Where the camera starts its glide: high over the middle of the course area (m).
    static constexpr Engine::Vector3 cameraStart{100.0f, 70.0f, -40.0f};
    static constexpr Engine::Vector3 cameraStartEuler{55.0f, 0.0f, 0.0f};  // degrees
    // The sun's direction (degrees).
    static constexpr Engine::Vector3 sunEuler{50.0f, -35.0f, 0.0f};

    // The scene's builder.
    static void Build(Engine::Scene& scene);
};

}  // namespace Zorvik::Content
