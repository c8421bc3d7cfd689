/*
 * Turns drags around an on-screen dial into a steering value. The pointer handlers only record the
 * touch; UpdateDial, run by Read once per frame, adds the change in touch angle since the previous
 * frame to the dial angle, or springs it back when nothing is pressed. Start has to measure the
 * dial's centre first, because each touch is judged against it.
 */
#include "driving/input/SteeringWheelController.h"

#include <cmath>

#include "driving/controls/ControlButton.h"
#include "driving/controls/PointerEventRelay.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Input {

namespace {
bool Held(const Engine::Ref<ControlButton>& button) { return button && button->IsClicking(); }
}  // namespace

float SteeringWheelController::AngleFromUp(Engine::Vector2 offset) {
    const float length = offset.Magnitude();
    // An offset at the centre has no direction, and dividing by its length would fail.
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos yields NaN.
    const float cosine = Engine::Mathf::Clamp(offset.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * Engine::Mathf::Rad2Deg;
}

float SteeringWheelController::SteeringOf(float angle, float maximumAngle) {
    // A dial angle of 50 out of 150 gives 33.3, rounded to 33, so 0.33. maximumAngle must not be
    // zero.
    return Engine::Mathf::Round(angle / maximumAngle * 100.0f) / 100.0f;
}

void SteeringWheelController::Start() {
    if (auto* image = steeringWheelImg.Get()) {
        steeringWheelRect = &Engine::UI::RectTransform::Of(image->gameObject());
        const Engine::UI::Rect screen = steeringWheelRect->ScreenRect();
        steeringWheelCenter = {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    }
    if (auto* target = steeringWheelObj.Get()) {
        eventTrigger = target->GetComponent<PointerEventRelay>();
        // Adds the relay where the object has none, so that the subscriptions below have a source.
        if (!eventTrigger) eventTrigger = &target->AddComponent<PointerEventRelay>();
        auto& hub = *eventTrigger;
        Join(hub.PointerDown.Subscribe(*this, [this](Engine::UI::PointerEventData& e) { OnDialDown(e); }));
        Join(hub.Drag.Subscribe(*this, [this](Engine::UI::PointerEventData& e) { OnDialDrag(e); }));
        Join(hub.EndDrag.Subscribe(*this, [this](Engine::UI::PointerEventData& e) { OnDialEndDrag(e); }));
        // A tap without a drag has no end of drag: its release lets go of the dial as well.
        Join(hub.PointerUp.Subscribe(*this, [this](Engine::UI::PointerEventData& e) { OnDialEndDrag(e); }));
    }
}

void SteeringWheelController::OnDialDown(Engine::UI::PointerEventData& eventData) {
    eventData.used = true;
    steeringWheelPressed = true;
    steeringWheelTouchPos = eventData.position;
    // The grab point becomes the reference, so pressing anywhere on the dial does not make it
    // jump; only movement after the press turns it.
    steeringWheelTempAngle = AngleFromUp(steeringWheelTouchPos - steeringWheelCenter);
}

void SteeringWheelController::OnDialDrag(Engine::UI::PointerEventData& eventData) {
    eventData.used = true;
    steeringWheelTouchPos = eventData.position;
}

void SteeringWheelController::OnDialEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
    steeringWheelPressed = false;
}

void SteeringWheelController::UpdateDial() {
    if (steeringWheelPressed) {
        const Engine::Vector2 offset = steeringWheelTouchPos - steeringWheelCenter;
        steeringWheelNewAngle = AngleFromUp(offset);
        if (offset.Magnitude() > steeringWheelCenterDeadZoneRadius) {
            const float turn = steeringWheelNewAngle - steeringWheelTempAngle;
            // The touch angle is unsigned: moving clockwise it grows on the right half and shrinks
            // on the left, hence the flipped sign there. Right, 30 to 40 adds 10; left, 40 to 30
            // gives a turn of -10 and also adds 10.
            steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? turn : -turn;
        }
        if (steeringWheelAngle > steeringWheelMaximumsteerAngle) {
            steeringWheelAngle = steeringWheelMaximumsteerAngle;
        } else if (steeringWheelAngle < -steeringWheelMaximumsteerAngle) {
            steeringWheelAngle = -steeringWheelMaximumsteerAngle;
        }
        // Moved on inside the dead zone too, so a touch leaving it does not add the turn made
        // there in one leap.
        steeringWheelTempAngle = steeringWheelNewAngle;
    } else if (!Engine::Mathf::Approximately(steeringWheelAngle, 0.0f)) {
        // With a speed of 20, an angle of 50 goes to 30, 10, then 0. Without this snap the last
        // step would overshoot and the dial would swing about the centre.
        if (std::fabs(steeringWheelAngle) < steeringWheelResetPosSpeed) {
            // Snapped to the centre; the dial shows it from the next frame.
            steeringWheelAngle = 0.0f;
            return;
        }
        steeringWheelAngle += steeringWheelAngle > 0.0f ? -steeringWheelResetPosSpeed : steeringWheelResetPosSpeed;
    }
    Redraw();
}

void SteeringWheelController::Redraw() {
    if (auto* image = steeringWheelImg.Get()) {
        image->transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -steeringWheelAngle));
    }
}

SteeringWheelController::Values SteeringWheelController::Read() {
    // Has to come first, so that the steering below is taken from this frame's angle.
    UpdateDial();
    Values v;
    // The pedal wins when both buttons are held.
    v.vertical = Held(pedalButton) ? 1.0f : Held(backwardButton) ? -1.0f : 0.0f;
    v.brake = Held(brakeButton);
    v.handBrake = Held(handbrakeButton);
    v.horizontal = SteeringOf(steeringWheelAngle, steeringWheelMaximumsteerAngle);
    return v;
}

void SteeringWheelController::OnDisable() {
    // Switched off while held: the release will not come.
    steeringWheelPressed = false;
    // The dial angle itself is kept, so the spring back carries on from it at the next Read.
    Redraw();
    vertical = 0.0f;
    horizontal = 0.0f;
}

}  // namespace Zorvik::Input
