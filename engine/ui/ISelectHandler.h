// Implemented by behaviours that want to know when they became the selected object (keyboard focus).
#pragma once

namespace Engine::UI {

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace Engine::UI
