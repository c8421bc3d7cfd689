// A sample course from the generated assets (ground, thirty cones, gates, monument, walls, car,
// sun, chase camera) for looking at the art, the README's picture and drawing-speed figures.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

struct CourseShowcaseParts {
    Engine::Camera* camera = nullptr;
    Engine::GameObject* car = nullptr;
    std::vector<Engine::GameObject*> cones;
    std::vector<Engine::MeshRenderer*> walls;
    Engine::GameObject* monument = nullptr;
};

class CourseShowcase {
public:
    static constexpr int kConeCount = 30;
    // Builds the scene in the current runtime (registering the generated assets first when they
    // are not yet registered). cityIndex picks the monument and sign (0..6).
    static CourseShowcaseParts Build(int cityIndex = 0);
};

}  // namespace Zorvik::Content
