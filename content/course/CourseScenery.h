// What the course is dressed in without touching the drive: the asphalt and grass textures, the
// painted edge lines of the arena, and a skyline of city blocks beyond the walls. None of it has
// a collider.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace Zorvik::Content {

class CourseScenery {
public:
    CourseScenery() = delete;

    static constexpr float kLineWidth = 0.3f;  // painted lines (m)
    static constexpr float kLineInset = 1.5f;  // edge lines from the walls (m)

    // Textures the arena's road and land and paints lines and a skyline under arena.
    static void Dress(Engine::GameObject& arena);
    // The painted box the car starts in, under a start gate whose ground lies groundY below it.
    // Paints the skyline in a city's accent colour (the blocks share their paints, so one call
    // colours every skyline of this runtime; each course load names its city).
    static void TintSkyline(Engine::Color accent);
    static void AddStartBox(Engine::GameObject& gate, float groundY, float halfWidth);
};

}  // namespace Zorvik::Content
