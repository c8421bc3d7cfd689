// The recorded ground track of one run: points in recording order, as the path record file and
// the skid-mark texts hold them.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Zorvik::Core {

struct Position {
    std::vector<Engine::Vector3> position;  // world points (m), y always 0.1
};

}  // namespace Zorvik::Core
