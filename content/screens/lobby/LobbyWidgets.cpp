/*
 * Builds three separate canvases for the lobby scene, with sorting orders that stack the
 * background at the bottom, the home screen above it and the header on top. Each builder adds a
 * controller component to its canvas, creates the child widgets and stores pointers to them in the
 * controller's public fields. The scene objects own those widgets, so the pointers are plain
 * references into the same canvas tree. Texts that are created empty are left for other code to
 * fill.
 */
#include "content/screens/lobby/LobbyWidgets.h"

#include "content/screens/lobby/LobbyParts.h"
#include "content/ui/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "screens/lobby/Background.h"
#include "screens/lobby/HeaderController.h"
#include "screens/lobby/HomeController.h"
#include "screens/lobby/ProfileCanvas.h"

namespace Zorvik::Content {

namespace {

using P = ScreenPalette;
using Engine::Vector2;

// One big card of the home screen: its button, a heading and a caption.
Quillfen::Input::Button& HomeCard(Engine::GameObject& parent, const std::string& name, const std::string& heading,
                                  const std::string& caption, float x, bool primary) {
    // The button gets no label of its own; heading and caption are laid over it as children.
    // Around the card's centre the heading covers -5 to 85 and the caption -90 to -30, so the two
    // lines do not overlap.
    auto& button = *LobbyParts::Touch(parent, name, "", {0.5f, 0.5f}, {x, -150.0f}, {520.0f, 300.0f}, primary);
    Engine::GameObject& card = button.gameObject();
    UiParts::TextAt(card, "Heading", heading, {0.5f, 0.5f}, {0.0f, 40.0f}, {480.0f, 90.0f}, 72.0f,
                    UiParts::Align::Center, primary ? P::kTextDark : P::kText);
    UiParts::TextAt(card, "Caption", caption, {0.5f, 0.5f}, {0.0f, -60.0f}, {480.0f, 60.0f}, P::kCaptionSize,
                    UiParts::Align::Center, primary ? P::kTextDark : P::kTextMuted);
    return button;
}

}  // namespace

// Makes two images of the same size at the same place, so one picture can be laid over the other.
// Both are handed to the Background component, which is the way to reach them afterwards.
Menu::Background& LobbyWidgets::BuildBackground() {
    Engine::GameObject& canvas = UiParts::Canvas("BackgroundCanvas", LobbyParts::kBackgroundOrder);
    auto& background = canvas.AddComponent<Menu::Background>();
    // The name is wrapped in std::string for the comparison in this loop, because comparing two
    // const char* values would compare addresses and not text.
    for (const char* name : {"ImageA", "ImageB"}) {
        Engine::GameObject& object = UiParts::Box(canvas, name, {0.5f, 0.5f}, {}, {1920.0f, 1080.0f}, P::kClear);
        auto& image = object.AddComponent<Engine::UI::Image>();
        // The 1920 x 1080 box has the same 16:9 shape as the 960 x 540 lobby pictures, so those
        // fill it without bars.
        image.preserveAspect = true;
        image.raycastTarget = false;
        // White leaves the picture's colours untinted, and zero alpha keeps the image invisible
        // until something raises it, so no blank white box shows before a sprite is set.
        image.color = {1.0f, 1.0f, 1.0f, 0.0f};
        (std::string(name) == "ImageA" ? background.imageA : background.imageB) = &image;
    }
    return background;
}

Menu::HomeController& LobbyWidgets::BuildHome() {
    Engine::GameObject& canvas = UiParts::Canvas("HomeCanvas", LobbyParts::kHomeOrder);
    auto& home = canvas.AddComponent<Menu::HomeController>();
    UiParts::TextAt(canvas, "Logo", "<b>ZORVIK</b>", {0.5f, 0.5f}, {0.0f, 230.0f}, {1400.0f, 200.0f}, 190.0f,
                    UiParts::Align::Center, P::kAccent);
    UiParts::TextAt(canvas, "Tagline", "BALAP KERUCUT MELAWAN WAKTU", {0.5f, 0.5f}, {0.0f, 110.0f}, {1400.0f, 60.0f},
                    40.0f, UiParts::Align::Center, P::kText);
    // The cards are 520 wide and their centres 580 apart, which leaves 60 units between
    // neighbours. A change to the card width in HomeCard has to be matched here.
    home.quickRaceBtn = &HomeCard(canvas, "QuickRace", "ZORVIK", "Balapan cepat, tujuh kota", -580.0f, true);
    home.competitionBtn = &HomeCard(canvas, "Competition", "KOMPETISI", "Lomba periode yang aktif", 0.0f, false);
    home.modificationBtn = &HomeCard(canvas, "Modification", "GARASI", "Ubah mobilmu", 580.0f, false);
    return home;
}

// Builds one bar that carries two alternative sets of controls. Nothing is hidden here: the
// controller receives the containers as well as the buttons, so a whole set can be switched
// through its container.
Menu::HeaderController& LobbyWidgets::BuildHeader() {
    Engine::GameObject& canvas = UiParts::Canvas("HeaderCanvas", LobbyParts::kHeaderOrder);
    auto& group = canvas.AddComponent<Engine::UI::CanvasGroup>();
    auto& header = canvas.AddComponent<Menu::HeaderController>();
    header.canvasGroup = &group;

    // The bar spans the top edge.
    Engine::GameObject& bar = Engine::GameObject::Create("Bar", &canvas.transform());
    auto& barRect = Engine::UI::RectTransform::Of(bar);
    // Anchored to both top corners with a width delta of 0, the bar is as wide as the canvas. With
    // the pivot on its top edge, the 120 units of height hang down from the screen's edge.
    barRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect.SetPivot({0.5f, 1.0f});
    barRect.SetSizeDelta({0.0f, LobbyParts::kHeaderHeight});
    Engine::GameObject& background = UiParts::Fill(bar, "Background", P::kHud);
    // The result is used unchecked, so this relies on Fill having given the object an Image. With
    // hits turned off, the strip does not take touches meant for what lies behind it.
    background.GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // Four units high and centred 2 above the bottom edge, the rim lies just inside the bar. As a
    // child of the background it appears and disappears with it.
    UiParts::Box(background, "Rim", {0.5f, 0.0f}, {0.0f, 2.0f}, {4000.0f, 4.0f}, P::kAccent);
    header.backgroundObj = &background;

    // Preset A: the greeting badge (opens the profile) and the settings button.
    Engine::GameObject& profile =
        UiParts::Box(bar, "ProfileCanvas", {0.0f, 0.5f}, {330.0f, 0.0f}, {600.0f, 96.0f}, P::kClear);
    auto& badge = profile.AddComponent<Menu::ProfileCanvas>();
    auto& profileButton = *LobbyParts::Touch(profile, "ProfileButton", "", {0.5f, 0.5f}, {}, {600.0f, 96.0f}, false);
    // Measured from the button's left edge, the helmet covers 18 to 94 and the name 100 to 580,
    // inside a button 600 wide. A larger helmet would run into the name.
    Engine::GameObject& helmet = LobbyParts::Plate(profileButton.gameObject(), "Helmet", {0.0f, 0.5f}, {56.0f, 0.0f},
                                                   {76.0f, 76.0f}, P::kAccent);
    UiParts::TextAt(helmet, "Initial", "<b>Z</b>", {0.5f, 0.5f}, {}, {76.0f, 76.0f}, 48.0f, UiParts::Align::Center,
                    P::kTextDark);
    auto& name = UiParts::TextAt(profileButton.gameObject(), "Name", "", {0.0f, 0.5f}, {340.0f, 0.0f}, {480.0f, 80.0f},
                                 P::kBodySize, UiParts::Align::Left);
    // The badge and the header point at the same Text, so a name written through either one shows
    // in both places.
    badge.playerNameText = &name;
    header.profileCanvas = &profile;
    header.profileButton = &profileButton;
    header.profileNameText = &name;

    Engine::GameObject& settings =
        UiParts::Box(bar, "SettingsCanvas", {1.0f, 0.5f}, {-190.0f, 0.0f}, {320.0f, 90.0f}, P::kClear);
    header.settingsButton =
        &*LobbyParts::Touch(settings, "SettingsButton", "PENGATURAN", {0.5f, 0.5f}, {}, {320.0f, 84.0f}, false);
    header.settingsCanvas = &settings;

    // Preset B: back and the menu's title.
    Engine::GameObject& back =
        UiParts::Box(bar, "BackCanvas", {0.0f, 0.5f}, {170.0f, 0.0f}, {280.0f, 90.0f}, P::kClear);
    // This covers 30 to 310 from the bar's left edge, while the profile badge covers 30 to 630.
    // The two overlap and are meant to be shown one at a time.
    header.backButton = &*LobbyParts::Touch(back, "BackButton", "◀ KEMBALI", {0.5f, 0.5f}, {}, {280.0f, 84.0f}, true);
    header.backCanvas = &back;
    header.subMenuTitle = &UiParts::TextAt(bar, "Title", "", {0.5f, 0.5f}, {}, {1000.0f, 100.0f}, P::kTitleSize,
                                           UiParts::Align::Center, P::kAccent);
    return header;
}

}  // namespace Zorvik::Content
