// One graphic under a screen point, as hit-testing found it.
#pragma once

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the hit graphic
    Graphic* graphic = nullptr;  // valid while gameObject lives
    Vector2 screenPosition;      // px
    std::size_t depth = 0;       // place in the draw order (higher is nearer the top)
};

}  // namespace Engine::UI
