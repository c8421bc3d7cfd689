// The touch hit-testing of one canvas: disabled, the canvas's graphics take no pointer events
// (they still draw). A canvas without one is hit-tested.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine::UI {

class GraphicRaycaster : public Behaviour {};

}  // namespace Engine::UI
