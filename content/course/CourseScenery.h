// What the course is dressed in without touching the drive: the asphalt and grass textures, the
// painted edge lines of the arena and the shade at the walls' feet. None of it has a collider.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace Zorvik::Content {

class CourseScenery {
public:
    CourseScenery() = delete;

    static constexpr float kLineWidth = 0.3f;  // painted lines (m)
    static constexpr float kLineInset = 1.5f;  // edge lines from the walls (m)

    // Textures the arena's road and land, paints its lines and shades the ground along the walls,
    // under arena. What stands beyond the walls comes with the city (CityBackdrop).
    static void Dress(Engine::GameObject& arena);
    // The painted box the car starts in, under a start gate whose ground lies groundY below it.
    static void AddStartBox(Engine::GameObject& gate, float groundY, float halfWidth);
};

}  // namespace Zorvik::Content
