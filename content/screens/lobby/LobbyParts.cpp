/*
 * Assembles small UI pieces for the lobby from the shared UiParts helpers and returns the
 * component or object that a caller goes on to wire. The spinner is itself built from plates: a
 * layer holds a wheel, the wheel holds a notch, and a controller on the layer is given the wheel
 * to turn.
 */
#include "content/screens/lobby/LobbyParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIStyle.h"
#include "framework/input/Button.h"
#include "screens/common/LoadingController.h"

namespace Zorvik::Content {

Quillfen::Input::Button* LobbyParts::Touch(Engine::GameObject& parent, const std::string& name, const std::string& text,
                                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                           bool primary) {
    return UiParts::TouchButton(parent, name, text, anchor, offset, size, primary).touch;
}

Engine::GameObject& LobbyParts::Plate(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 offset, Engine::Vector2 size, Engine::Color color,
                                      bool hitTarget) {
    Engine::GameObject& object = UiParts::Box(parent, name, anchor, offset, size, ScreenPalette::kClear);
    auto& image = object.AddComponent<Engine::UI::Image>();
    // The rounded sprite is drawn sliced, so its corners keep their shape whatever size the plate
    // is given.
    image.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
    image.type = Engine::UI::Image::Type::Sliced;
    image.color = color;
    image.raycastTarget = hitTarget;
    return object;
}

Menu::LoadingController& LobbyParts::Spinner(Engine::GameObject& parent, bool dim) {
    constexpr float kWheel = 96.0f;       // canvas units
    // A full turn takes 360 / 240 = 1.5 s.
    constexpr float kTurnSpeed = 240.0f;  // degrees per second
    Engine::GameObject& layer =
        dim ? UiParts::Fill(parent, "Loading", ScreenPalette::kBackdrop)
            : UiParts::Box(parent, "Loading", {0.5f, 0.5f}, {}, {kWheel, kWheel}, ScreenPalette::kClear);
    // The lookup is checked because the layer may carry no Image, in which case there is nothing
    // to mark.
    if (auto* image = layer.GetComponent<Engine::UI::Image>()) image->raycastTarget = true;  // blocks touches
    Engine::GameObject& wheel = Plate(layer, "Wheel", {0.5f, 0.5f}, {}, {kWheel, kWheel}, ScreenPalette::kAccent);
    // A plain wheel would look still while turning; this off-centre mark, a child of the wheel,
    // makes the rotation visible.
    Plate(wheel, "Notch", {0.5f, 1.0f}, {0.0f, -18.0f}, {18.0f, 30.0f}, ScreenPalette::kTextDark);
    auto& spinner = layer.AddComponent<Menu::LoadingController>();
    spinner.loadingRectTr = &Engine::UI::RectTransform::Of(wheel);
    spinner.rotSpeed = kTurnSpeed;
    // Hidden last, once the controller has its wheel and speed, so whoever activates the layer
    // finds it ready.
    layer.SetActive(false);
    return spinner;
}

}  // namespace Zorvik::Content
