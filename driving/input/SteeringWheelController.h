// Steering-wheel scheme: an on-screen dial turned by dragging around its centre (up to 150
// degrees each way, springing back 20 degrees a frame when let go), pedal, reverse, brake and
// handbrake buttons.
#pragma once

#include "driving/input/InputControllerBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Zorvik::Input {

class ControlButton;
class PointerEventRelay;

class SteeringWheelController : public InputControllerBase {
public:
    // Unsigned angle (degrees) between the screen's up direction and offset.
    static float AngleFromUp(Engine::Vector2 offset);
    // Steering of a dial angle: angle / 150 in hundredths, rounded half to even.
    static float SteeringOf(float angle, float maximumAngle);

    // One frame of the dial: follows the touch while pressed, springs back otherwise.
    void UpdateDial();
    // Pointer handlers of the dial's event hub.
    void OnDialDown(Engine::UI::PointerEventData& eventData);
    void OnDialDrag(Engine::UI::PointerEventData& eventData);
    void OnDialEndDrag(Engine::UI::PointerEventData& eventData);

    float SteeringWheelAngle() const { return steeringWheelAngle; }
    void SetSteeringWheelAngle(float degrees) { steeringWheelAngle = degrees; }
    bool SteeringWheelPressed() const { return steeringWheelPressed; }
    Engine::Vector2 SteeringWheelCenter() const { return steeringWheelCenter; }

    Engine::Ref<ControlButton> pedalButton;
    Engine::Ref<ControlButton> backwardButton;
    Engine::Ref<ControlButton> brakeButton;
    Engine::Ref<ControlButton> handbrakeButton;
    Engine::Ref<Engine::UI::Image> steeringWheelImg;   // the dial image
    Engine::Ref<Engine::GameObject> steeringWheelObj;  // receives the dial's pointer events

    float steeringWheelMaximumsteerAngle = 150.0f;   // dial limit each way (degrees)
    float steeringWheelResetPosSpeed = 20.0f;        // spring back (degrees per frame)
    float steeringWheelCenterDeadZoneRadius = 5.0f;  // touches this close to the centre turn nothing (px)

protected:
    void Start() override;
    void OnDisable() override;
    Values Read() override;

private:
    void Redraw();

    float steeringWheelAngle = 0.0f;                           // current dial angle, positive to the right (degrees)
    Engine::Ref<Engine::UI::RectTransform> steeringWheelRect;  // the dial's rectangle
    float steeringWheelTempAngle = 0.0f;                       // touch angle of the previous frame (degrees)
    float steeringWheelNewAngle = 0.0f;                        // touch angle of this frame (degrees)
    bool steeringWheelPressed = false;
    Engine::Vector2 steeringWheelCenter{};        // dial centre on screen (px)
    Engine::Vector2 steeringWheelTouchPos{};      // last touch (px)
    Engine::Ref<PointerEventRelay> eventTrigger;  // the dial's pointer-event hub
};

}  // namespace Zorvik::Input
