// Settings for a whole subtree: its opacity, whether its controls react, whether it takes touches.
#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;               // multiplies every graphic below (0..1)
    bool interactable = true;         // false: selectables below show and act disabled
    bool blocksRaycasts = true;       // false: the subtree is left out of hit-testing
    bool ignoreParentGroups = false;  // true: groups above this one have no say
};

}  // namespace Engine::UI
