// Clips everything below it to its own rectangle, for drawing and for hit-testing.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine::UI {

class RectMask2D : public Behaviour {};

}  // namespace Engine::UI
