// Marks the picture of a car in the scene data; it has no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace Zorvik::Menu {

class CarModelImage : public Engine::Behaviour {};

}  // namespace Zorvik::Menu
