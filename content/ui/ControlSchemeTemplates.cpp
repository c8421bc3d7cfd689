/*
 * Describes the five control schemes as object templates and hands them to the input manager. A
 * template's lambda creates a stretched body under the root, adds the scheme component to it, then
 * builds the touch controls and stores their pointers in the component. Those pointers are
 * therefore not set while the component is being constructed. The lambdas capture nothing, so each
 * run yields an independent set of objects. The four touch schemes share RightCluster for the
 * buttons at the lower right.
 */
#include "content/ui/ControlSchemeTemplates.h"

#include <memory>
#include <string>

#include "content/ui/UiParts.h"
#include "driving/controls/ControlButton.h"
#include "driving/controls/OnScreenJoystick.h"
#include "driving/controls/PointerEventRelay.h"
#include "driving/input/AcceleratorController.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/input/JoystickController.h"
#include "driving/input/KeyboardController.h"
#include "driving/input/SteeringWheelController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Vector2;
using Input::ControlButton;

constexpr Color kButton{0.08f, 0.09f, 0.12f, 0.55f};
constexpr Color kPedal{0.10f, 0.45f, 0.20f, 0.60f};
constexpr Color kBrake{0.55f, 0.12f, 0.10f, 0.60f};
constexpr float kSize = ControlSchemeTemplates::buttonSize;
constexpr float kMargin = ControlSchemeTemplates::margin;

// The scheme's own object: stretched over the canvas so its controls anchor to the screen edges.
Engine::GameObject& SchemeBody(Engine::GameObject& root, const char* name) {
    // The body fills only its parent, so the root has to be stretched as well for the corner
    // anchors to reach the screen edges.
    Engine::UI::RectTransform::Of(root).Stretch();
    // Nothing may be parented to the root ahead of this object, because the scheme is expected on
    // the first child.
    Engine::GameObject& body = Engine::GameObject::Create(name, &root.transform());
    Engine::UI::RectTransform::Of(body).Stretch();
    return body;
}

// The glyph is a child label that ignores the pointer, so touches land on the box that carries the
// ControlButton. The colour needs an alpha above zero, as UiParts::Box otherwise adds no Image to
// touch.
ControlButton& Button(Engine::GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Color color,
                      const char* glyph) {
    Engine::GameObject& box = UiParts::Box(parent, name, anchor, offset, {kSize, kSize}, color);
    UiParts::Label(box, glyph, 64.0f);
    return box.AddComponent<ControlButton>();
}

// The right-hand cluster: gas above reverse, brake and handbrake beside them.
struct Pedals {
    // Gas and reverse stay null when the cluster is built without gas. The two brakes are set in
    // either case.
    ControlButton* gas = nullptr;
    ControlButton* reverse = nullptr;
    ControlButton* brake = nullptr;
    ControlButton* handBrake = nullptr;
};

// Offsets run from the lower right corner to button centres, hence the half sizes. With a size of
// 170 and a margin of 60, x0 = -60 - 85 = -145 and x1 = -145 - 170 - 30 = -345, while y0 = 145 and
// y1 = 345. The 30 is the gap between neighbouring buttons.
Pedals RightCluster(Engine::GameObject& body, bool withGas) {
    const Vector2 corner{1.0f, 0.0f};
    Pedals p;
    const float x0 = -kMargin - kSize * 0.5f;
    const float x1 = x0 - kSize - 30.0f;
    const float y0 = kMargin + kSize * 0.5f;
    const float y1 = y0 + kSize + 30.0f;
    if (withGas) {
        p.gas = &Button(body, "Gas", corner, {x0, y1}, kPedal, "\xE2\x96\xB2");
        p.reverse = &Button(body, "Reverse", corner, {x0, y0}, kButton, "\xE2\x96\xBC");
    }
    // With gas present the brakes take the inner column at x1. Without it they move out to x0, so
    // no empty column is left at the screen edge.
    p.brake = &Button(body, "Brake", corner, {withGas ? x1 : x0, y0}, kBrake, "\xE2\x96\xA0");
    p.handBrake = &Button(body, "HandBrake", corner, {withGas ? x1 : x0, y1}, kButton, "P");
    return p;
}

}  // namespace

// Needs no touch controls, but still goes through SchemeBody so that the component sits on the
// first child as in the other schemes.
Engine::ObjectTemplate ControlSchemeTemplates::Keyboard() {
    return {"KeyboardControl",
            [](Engine::GameObject& root) { SchemeBody(root, "Keyboard").AddComponent<Input::KeyboardController>(); }};
}

Engine::ObjectTemplate ControlSchemeTemplates::DPad() {
    return {"DPadControl", [](Engine::GameObject& root) {
                Engine::GameObject& body = SchemeBody(root, "DPad");
                auto& scheme = body.AddComponent<Input::DPadController>();
                const Vector2 corner{0.0f, 0.0f};
                // Half a button above the margin, the same height as the cluster's lower row, so
                // both thumbs rest level.
                const float y = kMargin + kSize * 0.5f;
                scheme.leftButon = &Button(body, "Left", corner, {kMargin + kSize * 0.5f, y}, kButton, "\xE2\x97\x80");
                // The centre lies at 60 + 255 + 40 = 355 and the left button's at 145. They are
                // 210 apart, which leaves 40 units between two buttons of 170.
                scheme.rightButton =
                    &Button(body, "Right", corner, {kMargin + kSize * 1.5f + 40.0f, y}, kButton, "\xE2\x96\xB6");
                // Asked for with gas, so all four pointers copied below are set.
                const Pedals p = RightCluster(body, true);
                scheme.pedalButton = p.gas;
                scheme.backWardButton = p.reverse;
                scheme.brakeButton = p.brake;
                scheme.handBrakeButton = p.handBrake;
            }};
}

Engine::ObjectTemplate ControlSchemeTemplates::Joystick() {
    return {"JoystickControl", [](Engine::GameObject& root) {
                Engine::GameObject& body = SchemeBody(root, "Joystick");
                auto& scheme = body.AddComponent<Input::JoystickController>();
                constexpr float base = 360.0f;
                // The pad's centre is 60 + 180 = 240 units from both edges, which keeps its border
                // on the margin.
                Engine::GameObject& pad = UiParts::Box(
                    body, "Stick", {0.0f, 0.0f}, {kMargin + base * 0.5f, kMargin + base * 0.5f}, {base, base}, kButton);
                auto& stick = pad.AddComponent<Input::OnScreenJoystick>();
                // Parented to the pad and anchored at its middle, so an offset of zero is the rest
                // position.
                Engine::GameObject& knob =
                    UiParts::Box(pad, "Knob", {0.5f, 0.5f}, {}, {140.0f, 140.0f}, Color{0.9f, 0.9f, 0.9f, 0.7f});
                stick.handle = &Engine::UI::RectTransform::Of(knob);
                scheme.joystick = &stick;
                // The stick covers driving as well as steering, so the cluster comes without gas
                // and p.gas and p.reverse are null here.
                const Pedals p = RightCluster(body, false);
                scheme.brakeButton = p.brake;
                scheme.HandBrakeButton = p.handBrake;
            }};
}

// Steering comes from tilting the device, so the brakes are the only controls on screen.
Engine::ObjectTemplate ControlSchemeTemplates::Accelerator() {
    return {"AcceleratorControl", [](Engine::GameObject& root) {
                Engine::GameObject& body = SchemeBody(root, "Accelerator");
                auto& scheme = body.AddComponent<Input::AcceleratorController>();
                const Pedals p = RightCluster(body, false);
                scheme.brakeButton = p.brake;
                scheme.handBrakeButton = p.handBrake;
            }};
}

Engine::ObjectTemplate ControlSchemeTemplates::SteeringWheel() {
    return {"SteeringWheelControl", [](Engine::GameObject& root) {
                Engine::GameObject& body = SchemeBody(root, "SteeringWheel");
                auto& scheme = body.AddComponent<Input::SteeringWheelController>();
                constexpr float dial = 380.0f;
                // The touch area takes the pointer; the dial picture turns inside it.
                Engine::GameObject& area =
                    UiParts::Box(body, "WheelArea", {0.0f, 0.0f}, {kMargin + dial * 0.5f, kMargin + dial * 0.5f},
                                 {dial, dial}, Color{0.0f, 0.0f, 0.0f, 0.01f});
                // The area's alpha of 0.01 is close to invisible but must stay above zero. At zero
                // UiParts::Box would add no Image, and the relay's object would have nothing for
                // the pointer to hit.
                area.AddComponent<Input::PointerEventRelay>();
                Engine::GameObject& wheel = UiParts::Box(area, "Wheel", {0.5f, 0.5f}, {}, {dial, dial}, kButton);
                // The picture lies over the touch area and would take the pointer from it. The
                // dereference relies on kButton having an alpha above zero, since only then does
                // Box add the Image.
                wheel.GetComponent<Engine::UI::Image>()->raycastTarget = false;
                // A child of the wheel, so it turns along and makes the rotation visible. It is
                // 152 long and centred 114 above the hub, so it spans 38 to 190 and ends at the
                // dial's rim.
                Engine::GameObject& spoke = UiParts::Box(wheel, "Spoke", {0.5f, 0.5f}, {0.0f, dial * 0.3f},
                                                         {40.0f, dial * 0.4f}, Color{0.9f, 0.9f, 0.9f, 0.7f});
                spoke.GetComponent<Engine::UI::Image>()->raycastTarget = false;
                scheme.steeringWheelImg = wheel.GetComponent<Engine::UI::Image>();
                // The scheme gets the area for touches and the picture for turning. Swapping them
                // would make the touch area rotate under the finger.
                scheme.steeringWheelObj = &area;
                const Pedals p = RightCluster(body, true);
                scheme.pedalButton = p.gas;
                scheme.backwardButton = p.reverse;
                scheme.brakeButton = p.brake;
                scheme.handbrakeButton = p.handBrake;
            }};
}

// Creates no scheme objects, only the recipes. A further call replaces the manager's five pointers
// with new templates.
void ControlSchemeTemplates::AssignTo(Input::InputManager& manager) {
    manager.keyboardTemplate = std::make_shared<Engine::ObjectTemplate>(Keyboard());
    manager.dPadTemplate = std::make_shared<Engine::ObjectTemplate>(DPad());
    manager.joystickTemplate = std::make_shared<Engine::ObjectTemplate>(Joystick());
    manager.acceleratorTemplate = std::make_shared<Engine::ObjectTemplate>(Accelerator());
    manager.steeringWheelTemplate = std::make_shared<Engine::ObjectTemplate>(SteeringWheel());
}

}  // namespace Zorvik::Content
