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

    // The area every course stays on (m).
    static constexpr float minX = -50.0f;
    static constexpr float maxX = 250.0f;
    static constexpr float minZ = -150.0f;
    static constexpr float maxZ = 150.0f;
    static constexpr float landMargin = 150.0f;  // land beyond the road's edge, each side (m)
    static constexpr float wallHeight = 3.0f;    // (m)
    static constexpr float wallThickness = 1.0f; // (m)
    static constexpr Engine::Vector3 welcomeSignPosition{-46.0f, 0.0f, 0.0f};  // (m)

    // Builds ground, walls and sign under a new root object "Arena".
    static Engine::GameObject& Build();
    // The welcome sign's board in a built arena.
    static Engine::MeshRenderer* WelcomeSign(Engine::GameObject& arena);
};

}  // namespace Zorvik::Content
