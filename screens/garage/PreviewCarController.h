// The garage's turntable: dragging across its area turns the preview, and it turns slowly by
// itself while nobody touches it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/input/Button.h"

namespace Zorvik::Menu {

class PreviewCarController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> cameraPreview;  // its transform is turned (about the vertical axis)
    bool isTouched = false;                         // a pointer holds the drag area
    Engine::Vector2 firstTouchPosition;             // the pointer's last position (screen px)
    float multplierRotation = 0.2f;                 // turn per screen unit of drag (degrees/px)
    Engine::Ref<Quillfen::Input::Button> slideBtn;  // covers the drag area
    float idleRotationSpeed = 8.0f;                 // turn without a touch (degrees/s)

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 PointerPosition() const;
};

}  // namespace Zorvik::Menu
