/*
 * Turns the previewed object a little every frame, by the pointer's movement while the drag area
 * is held and by elapsed time otherwise. The button events only switch between the two modes;
 * Update does the turning.
 */
#include "screens/garage/PreviewCarController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Zorvik::Menu {

void PreviewCarController::Start() {
    Quillfen::Input::Button* button = slideBtn.Get();
    if (!button) return;
    button->ButtonDown.Subscribe(*this, [this] {
        isTouched = true;
        // Taken at the press, so the first dragged frame measures from here and the preview does
        // not jump.
        firstTouchPosition = PointerPosition();
    });
    button->ButtonUp.Subscribe(*this, [this] { isTouched = false; });
    button->ButtonExit.Subscribe(*this, [this] { isTouched = false; });
}

Engine::Vector2 PreviewCarController::PointerPosition() const {
    if (Engine::Input::TouchCount() > 0) return Engine::Input::GetTouch(0).position;
    return Engine::Input::MousePosition();
}

void PreviewCarController::Update() {
    Engine::GameObject* turnedObject = cameraPreview.Get();
    if (!turnedObject) return;
    Engine::Transform* turned = &turnedObject->transform();
    float turn = 0.0f;
    if (isTouched) {
        const Engine::Vector2 now = PointerPosition();
        // A drag from x 100 to x 150 gives 50 * 0.2 = 10 degrees. The start point then moves to
        // the current position, so each frame adds only its own movement and needs no time factor.
        turn = (now.x - firstTouchPosition.x) * multplierRotation;
        firstTouchPosition = now;
    } else {
        turn = idleRotationSpeed * Engine::Time::DeltaTime();
    }
    Engine::Vector3 euler = turned->LocalEulerAngles();
    euler.y += turn;
    turned->SetLocalEulerAngles(euler);
}

}  // namespace Zorvik::Menu
