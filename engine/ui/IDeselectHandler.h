// Implemented by behaviours that want to know when they stopped being the selected object.
#pragma once

namespace Engine::UI {

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine::UI
