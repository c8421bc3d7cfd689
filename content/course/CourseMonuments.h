// The landmark models of the seven cities, made of primitives: each has a footprint collider
// and charges the car for touching it.
#pragma once

#include "engine/core/GameObject.h"

namespace Zorvik::Content {

class CourseMonuments {
public:
    CourseMonuments() = delete;

    static constexpr int CityCount = 7;

    // City index 0..6 of a stage id: quick stages id / 100, competition stages id % 10 - 1, any
    // other id the first city.
    static int CityOf(int stageId);
    // Builds the landmark of the city under root (which becomes the obstacle).
    static void Build(Engine::GameObject& root, int city);
};

}  // namespace Zorvik::Content
