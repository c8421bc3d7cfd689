/*
 * Stores a tab's path and paint colour, tinting the swatch if set.
 */
#include "screens/garage/CarColor.h"

namespace Zorvik::Menu {

void CarColor::Initalize(const std::string& tabPath, Engine::Color tint) {
    path = tabPath;
    color = tint;
    if (auto* swatch = image.Get()) swatch->color = tint;
}

}  // namespace Zorvik::Menu
