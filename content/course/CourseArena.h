// The flat ground the courses lie on (road, with land around it), the see-through walls along
// its edges and the welcome sign.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Zorvik::Content {

class CourseArena {
public:
    CourseArena() = delete;

    // The walled road every course lies on (m). It reaches west past the city's monument
    // (around (-80, 0, 10)), so a car that leaves the course can run into it.
    static constexpr float minX = -130.0f;
    static constexpr float maxX = 250.0f;
    static constexpr float minZ = -150.0f;
    static constexpr float maxZ = 150.0f;
    static constexpr float landMargin = 150.0f;   // land beyond the road's edge, each side (m)
    static constexpr float wallHeight = 3.0f;     // (m)
    static constexpr float wallThickness = 1.0f;  // (m)
    static constexpr Engine::Vector3 welcomeSignPosition{-126.0f, 0.0f, 70.0f};  // (m)

    // Builds ground, walls and sign under a new root object "Arena".
    static Engine::GameObject& Build();
    // The welcome sign's board in a built arena.
    static Engine::MeshRenderer* WelcomeSign(Engine::GameObject& arena);
};

}  // namespace Zorvik::Content
