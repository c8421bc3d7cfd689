// What draws the UI each frame: the GL backend uploads the textures it meets (by identity, again
// when their version changes) and draws the quads in order. Without one the tree runs headless.
#pragma once

#include "engine/ui/DrawList.h"

namespace Engine::UI {

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace Engine::UI
