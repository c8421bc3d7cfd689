// The seven cities' landmarks that tower over their courses (Jakarta, Bandung, Surabaya,
// Yogyakarta, Semarang, Medan, Makassar) and their welcome-sign colours.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace Zorvik::Content {

struct City {
    std::string_view name;
    Engine::Color accent;  // of its welcome sign
};

class CityMonuments {
public:
    // In stage number order: the city of stage number n is kCities[n - 1].
    static const std::array<City, 7>& Cities();
    // The city of a stage id: quick stages by id / 100, competition stages 901..907 by the last
    // digit, anything else the first city.
    static int CityIndexOfStage(int stageId);
    // Builds the landmark of city index 0..6 under root, standing on its origin. Its front faces
    // +Z, toward the course once the course turns it a quarter about the vertical.
    static void Build(Engine::GameObject& root, int cityIndex);
};

}  // namespace Zorvik::Content
