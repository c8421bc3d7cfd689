// A sample course built from the generated assets: the ground, two slalom rows of thirty cones,
// the start and finish gates, a city's monument and welcome sign, barrier walls, the car with
// its plate, the sun and a chase camera. Used to look at the art, to take the README's picture
// and to measure drawing speed.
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
