#include "content/screens/login/LoginScene.h"

#include <cmath>
#include <string>

#include "content/ui/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/input/Button.h"
#include "framework/input/ToggleButton.h"
#include "framework/input/ToggleButtonView.h"
#include "screens/common/LoadingController.h"
#include "screens/login/LoginController.h"
#include "screens/popups/LoginMenuErrorHandler.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Vector2;
using Style = Engine::UI::UIStyle;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kWideButton{720.0f, 100.0f};
constexpr Color kSky{0.04f, 0.06f, 0.11f, 1.0f};
constexpr Color kHorizon{0.09f, 0.13f, 0.22f, 1.0f};

std::shared_ptr<const Engine::UI::Sprite> StyleSprite(const char* name) {
    return Engine::UI::Controls::StyleSprite(name);
}

// A dark sky fading to a lighter horizon, amber racing stripes across it and the game's name.
void Backdrop() {
    Engine::GameObject& canvas = UiParts::Canvas("BackdropCanvas", LoginScene::backdropOrder);
    UiParts::Fill(canvas, "Sky", kSky).GetComponent<Engine::UI::Image>()->raycastTarget = false;
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        const Color shade{kSky.r + (kHorizon.r - kSky.r) * t, kSky.g + (kHorizon.g - kSky.g) * t,
                          kSky.b + (kHorizon.b - kSky.b) * t, 1.0f};
        Engine::GameObject& band = UiParts::Box(canvas, "Band" + std::to_string(i), {0.5f, 0.0f},
                                                {0.0f, 67.5f * (kBands - 1 - i) + 34.0f}, {1920.0f, 68.0f}, shade);
        band.GetComponent<Engine::UI::Image>()->raycastTarget = false;
    }
    // Racing stripes rising from both lower corners, clear of the name.
    for (int side = 0; side < 2; ++side) {
        const float mirror = side == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 3; ++i) {
            const Color amber{ScreenPalette::kAccent.r, ScreenPalette::kAccent.g, ScreenPalette::kAccent.b,
                              0.85f - 0.25f * i};
            Engine::GameObject& stripe =
                UiParts::Box(canvas, "Stripe" + std::to_string(side * 3 + i), {side == 0 ? 0.0f : 1.0f, 0.0f},
                             {mirror * (150.0f + 70.0f * i), 200.0f}, {26.0f, 820.0f}, amber);
            stripe.transform().SetLocalEulerAngles({0.0f, 0.0f, -32.0f * mirror});
            stripe.GetComponent<Engine::UI::Image>()->raycastTarget = false;
        }
    }
    Engine::UI::Text& name = UiParts::TextAt(canvas, "GameName", "<b>ZORVIK</b>", {0.5f, 1.0f}, {0.0f, -170.0f},
                                             {1400.0f, 200.0f}, 170.0f, UiParts::Align::Center, ScreenPalette::kAccent);
    name.raycastTarget = false;
    UiParts::TextAt(canvas, "Tagline", "Balap melawan waktu, drift untuk bonus", {0.5f, 1.0f}, {0.0f, -290.0f},
                    {1400.0f, 60.0f}, 40.0f, UiParts::Align::Center, ScreenPalette::kTextMuted)
        .raycastTarget = false;
}

// The terms row: a check box the player ticks and the link to the full terms.
void TermsRow(Engine::GameObject& panel, Menu::Login::LoginController& login) {
    Engine::GameObject& box =
        UiParts::Box(panel, "TermsToggle", kCentre, {-400.0f, -240.0f}, {64.0f, 64.0f}, ScreenPalette::kClear);
    auto& boxImage = box.AddComponent<Engine::UI::Image>();
    boxImage.sprite = StyleSprite(Style::kToggleBox);
    Engine::GameObject& check = UiParts::Fill(box, "Check", Color{1, 1, 1, 1});
    auto& checkImage = *check.GetComponent<Engine::UI::Image>();
    checkImage.raycastTarget = false;
    auto& view = box.AddComponent<Quillfen::Input::ToggleButtonView>();
    view.image = &checkImage;
    view.trueSprite = StyleSprite(Style::kCheckmark);
    view.falseSprite = StyleSprite(Style::kToggleBox);
    login.termsAndConditionsToggle = &box.AddComponent<Quillfen::Input::ToggleButton>();

    Engine::UI::Text& agree = UiParts::TextAt(panel, "TermsLabel", "Saya menyetujui", kCentre, {-200.0f, -240.0f},
                                              {300.0f, 64.0f}, ScreenPalette::kBodySize, UiParts::Align::Left);
    agree.raycastTarget = false;
    agree.horizontalOverflow = Engine::UI::Text::HorizontalWrapMode::Overflow;
    Engine::GameObject& link =
        UiParts::Box(panel, "TermsLink", kCentre, {210.0f, -240.0f}, {440.0f, 64.0f}, Color{0, 0, 0, 0.01f});
    Engine::UI::Text& linkText = UiParts::Label(link, "<b>Syarat dan Ketentuan</b>", ScreenPalette::kBodySize);
    linkText.color = ScreenPalette::kAccent;
    linkText.horizontalOverflow = Engine::UI::Text::HorizontalWrapMode::Overflow;
    login.termsAndConditions = &link.AddComponent<Quillfen::Input::Button>();
}

Engine::GameObject& LoginCanvas(Menu::Login::LoginController& login) {
    Engine::GameObject& canvas = UiParts::Canvas("LoginCanvas", LoginScene::screensOrder);
    Engine::GameObject& panel = UiParts::Panel(canvas, "LoginPanel", {0.0f, -170.0f}, {900.0f, 620.0f});
    UiParts::Title(panel, "MASUK");
    // The buttons stack in a column that closes up round the hidden ones.
    Engine::GameObject& column =
        UiParts::Box(panel, "Buttons", kCentre, {0.0f, 30.0f}, {kWideButton.x, 340.0f}, ScreenPalette::kClear);
    auto& stack = column.AddComponent<Engine::UI::VerticalLayoutGroup>();
    stack.spacing = 22.0f;
    stack.childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    stack.childControlWidth = false;
    stack.childControlHeight = false;
    stack.childForceExpandWidth = false;
    stack.childForceExpandHeight = false;
    auto button = [&](const char* name, const char* caption, bool primary) {
        return UiParts::TouchButton(column, name, caption, kCentre, {}, kWideButton, primary).touch;
    };
    login.playGamesLoginButton = button("PlayGamesLoginButton", "MASUK DENGAN PLAY GAMES", true);
    login.googleLoginButton = button("GoogleLoginButton", "MASUK DENGAN GOOGLE", false);
    login.appleLoginButton = button("AppleLoginButton", "MASUK DENGAN APPLE", false);
    login.experimentalLoginButton = button("ExperimentalLoginButton", "PLAY GAMES + GOOGLE (EKSPERIMEN)", false);
    TermsRow(panel, login);
    return canvas;
}

Engine::GameObject& WelcomeCanvas(Menu::Login::LoginController& login) {
    Engine::GameObject& canvas = UiParts::Canvas("WelcomeCanvas", LoginScene::screensOrder);
    Engine::GameObject& panel = UiParts::Panel(canvas, "WelcomePanel", {0.0f, -170.0f}, {1100.0f, 520.0f});
    UiParts::Title(panel, "SELAMAT BERMAIN");
    login.welcomingText = &UiParts::TextAt(panel, "Greeting", "", kCentre, {0.0f, 40.0f}, {1000.0f, 120.0f}, 54.0f);
    login.welcomingText->raycastTarget = false;
    login.startButton =
        UiParts::TouchButton(panel, "StartButton", "MULAI", kCentre, {0.0f, -150.0f}, {520.0f, 110.0f}, true).touch;
    canvas.SetActive(false);
    return canvas;
}

// Eight dots of falling brightness round a turning centre.
Menu::LoadingController& Spinner() {
    Engine::GameObject& canvas = UiParts::Canvas("SpinnerCanvas", LoginScene::spinnerOrder);
    Engine::GameObject& holder =
        UiParts::Box(canvas, "Loading", kCentre, {}, {1920.0f, 1080.0f}, Color{0, 0, 0, 0.35f});
    Engine::GameObject& wheel =
        UiParts::Box(holder, "Wheel", kCentre, {0.0f, -150.0f}, {160.0f, 160.0f}, ScreenPalette::kClear);
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        Engine::GameObject& dot =
            UiParts::Box(wheel, "Dot" + std::to_string(i), kCentre, {64.0f * std::sin(angle), 64.0f * std::cos(angle)},
                         {30.0f, 30.0f}, ScreenPalette::kClear);
        auto& image = dot.AddComponent<Engine::UI::Image>();
        image.sprite = StyleSprite(Style::kCircle);
        image.color = Color{ScreenPalette::kAccent.r, ScreenPalette::kAccent.g, ScreenPalette::kAccent.b,
                            1.0f - 0.11f * static_cast<float>(i)};
        image.raycastTarget = false;
    }
    auto& spinner = holder.AddComponent<Menu::LoadingController>();
    spinner.loadingRectTr = &Engine::UI::RectTransform::Of(wheel);
    spinner.rotSpeed = LoginScene::spinnerSpeed;
    holder.SetActive(false);
    return spinner;
}

}  // namespace

void LoginScene::Build(Engine::Scene& /*scene*/) {
    Engine::GameObject& camera = Engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 1.0f, -10.0f});
    camera.AddComponent<Engine::Camera>();

    Engine::GameObject::Create("ErrorHandler").AddComponent<Menu::Login::LoginMenuErrorHandler>();
    Backdrop();
    // The controller wakes after the canvases it shows and hides are built and wired.
    Engine::GameObject& controllerObject = Engine::GameObject::Create("LoginController");
    auto& login = controllerObject.AddComponent<Menu::Login::LoginController>();
    login.loginCanvas = &LoginCanvas(login);
    login.welcomeCanvas = &WelcomeCanvas(login);
    login.loadingController = &Spinner();
}

}  // namespace Zorvik::Content
