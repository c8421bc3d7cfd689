#include "content/screens/popups/PopupTemplates.h"

#include <memory>
#include <string>

#include "content/screens/popups/TermsText.h"
#include "content/ui/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "screens/popups/ConfirmationPopup.h"
#include "screens/popups/ErrorPopup.h"
#include "screens/popups/TermsAndConditionsNoticePopup.h"
#include "screens/popups/TermsAndConditionsPopup.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kButtonSize{380.0f, 96.0f};

// The popup's canvas over the screens (the popup base adds the dimmed blocker) with its window;
// returns the window.
Engine::GameObject& PopupFrame(Engine::GameObject& root, const std::string& title, Vector2 panelSize) {
    Engine::UI::RectTransform::Of(root);
    root.AddComponent<Engine::UI::CanvasScaler>();
    root.AddComponent<Engine::UI::Canvas>().sortingOrder = PopupTemplates::sortingOrder;
    root.AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject& panel = UiParts::Panel(root, "Panel", {}, panelSize);
    UiParts::Title(panel, title);
    return panel;
}

struct TouchButton {
    Quillfen::Input::Button* button = nullptr;
    Engine::UI::Text* label = nullptr;
};

TouchButton MakeButton(Engine::GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                       Vector2 offset, bool primary, Vector2 size = kButtonSize) {
    const ScreenButton made = UiParts::TouchButton(parent, name, caption, anchor, offset, size, primary);
    return {made.touch, made.label};
}

// A wrapped text block inside the panel.
Engine::UI::Text& Body(Engine::GameObject& panel, const std::string& text, Vector2 offset, Vector2 size) {
    return UiParts::TextAt(panel, "Message", text, kCentre, offset, size, ScreenPalette::kBodySize);
}

}  // namespace

Engine::ObjectTemplate PopupTemplates::Error() {
    return {
        "errorPopup", [](Engine::GameObject& root) {
            Engine::GameObject& panel = PopupFrame(root, "TERJADI KESALAHAN", {1100.0f, 620.0f});
            auto& popup = root.AddComponent<Menu::Login::ErrorPopup>();
            popup.message = &Body(panel, "", {0.0f, 30.0f}, {980.0f, 300.0f});
            popup.closeButton =
                MakeButton(panel, "CloseButton", "TUTUP", {0.5f, 0.0f}, {-220.0f, 100.0f}, false).button;
            popup.okButton = MakeButton(panel, "OkButton", "COBA LAGI", {0.5f, 0.0f}, {220.0f, 100.0f}, true).button;
        }};
}

Engine::ObjectTemplate PopupTemplates::Confirmation() {
    return {
        "confirmationPopup", [](Engine::GameObject& root) {
            Engine::GameObject& panel = PopupFrame(root, "KONFIRMASI", {1100.0f, 560.0f});
            auto& popup = root.AddComponent<Menu::ConfirmationPopup>();
            popup.message = &Body(panel, "", {0.0f, 40.0f}, {980.0f, 220.0f});
            const TouchButton confirm = MakeButton(panel, "ConfirmButton", "", {0.5f, 0.0f}, {-220.0f, 100.0f}, true);
            const TouchButton cancel = MakeButton(panel, "CancelButton", "", {0.5f, 0.0f}, {220.0f, 100.0f}, false);
            popup.confirmButton = confirm.button;
            popup.confirmText = confirm.label;
            popup.cancelButton = cancel.button;
            popup.cancelText = cancel.label;
        }};
}

Engine::ObjectTemplate PopupTemplates::TermsNotice() {
    return {
        "termsandconditionsnoticePopup", [](Engine::GameObject& root) {
            Engine::GameObject& panel = PopupFrame(root, "PERSETUJUAN", {1200.0f, 680.0f});
            auto& popup = root.AddComponent<Menu::Login::TermsAndConditionsNoticePopup>();
            Body(panel,
                 "Sebelum masuk, baca dan setujui Syarat dan Ketentuan permainan ini. Dengan menekan MASUK, "
                 "Anda menyetujuinya.",
                 {0.0f, 90.0f}, {1060.0f, 200.0f});
            // The notice's two ways into the full text: the link under the message and the
            // button beside enter.
            Engine::GameObject& link =
                UiParts::Box(panel, "TermsLink", kCentre, {0.0f, -50.0f}, {700.0f, 70.0f}, {0, 0, 0, 0.01f});
            Engine::UI::Text& linkText = UiParts::Label(link, "Baca Syarat dan Ketentuan", ScreenPalette::kBodySize);
            linkText.color = ScreenPalette::kAccent;
            popup.termsAndConditionButton = &link.AddComponent<Quillfen::Input::Button>();
            popup.closeButton =
                MakeButton(panel, "CloseButton", "X", {1.0f, 1.0f}, {-56.0f, -50.0f}, false, {80.0f, 80.0f}).button;
            popup.termsAndConditionButton2 =
                MakeButton(panel, "TermsButton", "SYARAT", {0.5f, 0.0f}, {-220.0f, 100.0f}, false).button;
            popup.enterButton = MakeButton(panel, "EnterButton", "MASUK", {0.5f, 0.0f}, {220.0f, 100.0f}, true).button;
        }};
}

Engine::ObjectTemplate PopupTemplates::Terms() {
    return {
        "termsandconditionsPopup", [](Engine::GameObject& root) {
            Engine::GameObject& panel = PopupFrame(root, std::string(kTermsTitle), {1400.0f, 900.0f});
            auto& popup = root.AddComponent<Menu::Login::TermsAndConditionsPopup>();
            UiParts::ScrollingText(panel, "Viewport", kCentre, {0.0f, 30.0f}, {1280.0f, 580.0f},
                                   std::string(kTermsText));
            popup.closeButton = MakeButton(panel, "CloseButton", "TUTUP", {0.5f, 0.0f}, {0.0f, 100.0f}, true).button;
        }};
}

void PopupTemplates::Register(Engine::ResourceRegistry& resources) {
    auto add = [&](const char* folder, Engine::ObjectTemplate made) {
        const std::string path = Engine::ResourceRegistry::Join(folder, made.name);
        resources.Register<Engine::ObjectTemplate>(path, std::make_shared<Engine::ObjectTemplate>(std::move(made)));
    };
    add("menu", Error());
    add("menu", Confirmation());
    add("menu/login", TermsNotice());
    add("menu/login", Terms());
}

}  // namespace Zorvik::Content
