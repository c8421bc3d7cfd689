/*
 * Builds the driving scene's HUD and start lights at once, and wraps the pause, result and
 * post-result menus as templates to be made later. Both kinds follow one pattern: make a canvas
 * root, add the screen's controller component to it or to a panel in it, create the widgets and
 * store references to them in the controller's public fields. The controllers therefore depend on
 * this code for their wiring, and a widget dropped here leaves its field unset. Build makes the
 * two managers before the HUD and the lights, while Register puts the three menu templates into
 * the resource registry under paths derived from their names.
 */
#include "content/screens/game/GameScreens.h"

#include <memory>
#include <string>

#include "content/ui/UiParts.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "framework/input/Button.h"
#include "framework/input/ToggleButton.h"
#include "framework/input/ToggleButtonView.h"
#include "screens/game/GameMenuManager.h"
#include "screens/game/MainUIManager.h"
#include "screens/game/PauseUIController.h"
#include "screens/game/PlayTimeController.h"
#include "screens/game/PostResultUIManager.h"
#include "screens/game/ResultUIManager.h"
#include "screens/game/StartlightCanvas.h"

namespace Zorvik::Content {

namespace {

using Engine::Vector2;
using P = ScreenPalette;

// Anchors are fractions of the parent's size, with x running right and y running up, so an offset
// from a top anchor needs a negative y to move into the screen.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr float kHudButton = 96.0f;      // square HUD buttons (canvas units)
// Measured from one button's position to the next, so with 96 wide buttons it leaves 16 units
// between neighbours.
constexpr float kHudButtonGap = 112.0f;  // from one to the next
constexpr Vector2 kMenuButton{520.0f, 96.0f};

// A square HUD button showing an icon of the toolkit's set.
ScreenButton IconButton(Engine::GameObject& parent, const std::string& name, const std::string& icon, int slot) {
    // Slots count leftwards from the top right corner: slot 0 sits at x -70, and slot 2 at -70 - 2
    // * 112 = -294. The caption is empty because the icon takes its place.
    ScreenButton b =
        UiParts::TouchButton(parent, name, "", kTopRight, {-70.0f - kHudButtonGap * static_cast<float>(slot), -70.0f},
                             {kHudButton, kHudButton}, false);
    Engine::GameObject& glyph = UiParts::Box(*b.object, "Icon", kCentre, {}, {60.0f, 60.0f}, P::kClear);
    auto& image = glyph.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::Controls::Icon(icon);
    image.preserveAspect = true;
    // The icon lies over the button, so it must not catch the press itself.
    image.raycastTarget = false;
    return b;
}

// Returns the text, not the plate behind it, because the text is what the HUD's fields refer to.
// The plate is the text's parent, so hiding only the text's object would leave the background
// showing.
Engine::UI::Text& Plate(Engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                        Vector2 size, const std::string& text, float fontSize) {
    Engine::GameObject& plate = UiParts::Box(parent, name, anchor, offset, size, P::kClear);
    auto& back = plate.AddComponent<Engine::UI::Image>();
    back.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
    // Slicing stretches the middle of the sprite and keeps its corners in shape, so one rounded
    // sprite serves plates of any size.
    back.type = Engine::UI::Image::Type::Sliced;
    back.color = P::kHud;
    back.raycastTarget = false;
    auto& label = UiParts::Label(plate, text, fontSize);
    label.color = P::kText;
    return label;
}

void BuildHud() {
    Engine::GameObject& root = UiParts::Canvas("MainUI", GameScreens::hudSortingOrder);
    auto& hud = root.AddComponent<Menu::Game::MainUIManager>();
    Engine::GameObject& panel = UiParts::Box(root, "HUD", kCentre, {}, {0.0f, 0.0f}, P::kClear);
    // The box is created with no size because stretching makes it fill the canvas. The anchors of
    // the widgets below are then fractions of the whole canvas.
    Engine::UI::RectTransform::Of(panel).Stretch();
    hud.hud = &panel;

    // The size tags are rich text: a small caption, large seconds and small thousandths. This text
    // is only what shows until the clock is first written.
    hud.timeTxt = &Plate(panel, "Clock", kTop, {0.0f, -84.0f}, {340.0f, 136.0f},
                         "<size=25>WAKTU</size>\n00.<size=25>000</size>", 64.0f);
    hud.levelTxt = &Plate(panel, "Stage", kTopLeft, {260.0f, -62.0f}, {480.0f, 84.0f}, "", P::kBodySize);
    hud.totalDiftPointTxt = &Plate(panel, "TotalPoints", kTopLeft, {260.0f, -172.0f}, {480.0f, 112.0f},
                                   "<size=25>ZORVIK POINT</size>\n0 PTS", 46.0f);
    auto& flash = UiParts::TextAt(panel, "TimeChange", "", kTop, {0.0f, -196.0f}, {360.0f, 70.0f}, 52.0f);
    // Built inactive, so it stays unseen until its object is activated. The HUD keeps the
    // reference, since searches by type commonly skip inactive objects.
    flash.gameObject().SetActive(false);
    hud.timeReduceTxt = &flash;
    // Starts at the manager's own hidden position, as the banner below does with its constant.
    // Taking both from MainUIManager keeps the built layout and the manager's idea of hidden in
    // step.
    hud.driftScoreTxt = &UiParts::TextAt(panel, "DriftScore", "", {0.78f, 0.64f},
                                         {Menu::Game::MainUIManager::driftHiddenX, 0.0f}, {560.0f, 100.0f}, 64.0f);
    hud.timeReduceTxt1 = &UiParts::TextAt(panel, "Banner", "", {0.24f, 0.64f},
                                          {Menu::Game::MainUIManager::bannerHiddenX, 0.0f}, {720.0f, 100.0f}, 48.0f);
    auto& warning = UiParts::TextAt(panel, "InvalidAngle", "Sudut jalan tidak valid", kCentre, {0.0f, 160.0f},
                                    {900.0f, 80.0f}, 44.0f, UiParts::Align::Center, P::kBad);
    warning.gameObject().SetActive(false);
    hud.invalidAngleTxt = &warning;

    // The last argument is the slot, counted from the right edge, and each one may be used once.
    // Slots 0 to 4 are taken here; the music switch works out slot 5 by hand with the same
    // formula, x -70 - 5 * 112 = -630.
    hud.pausedBtn = IconButton(panel, "PauseButton", "Pause", 0).touch;
    hud.resetBtn = IconButton(panel, "RestartButton", "Restart", 1).touch;
    hud.mainMenuBtn = IconButton(panel, "MainMenuButton", "Home", 2).touch;
    hud.settingBtn = IconButton(panel, "SettingButton", "Settings", 3).touch;
    hud.cameraBtn = IconButton(panel, "CameraButton", "Camera", 4).touch;
    // The music switch: flips on the press and shows the note struck through when off.
    Engine::GameObject& music = UiParts::Box(panel, "MusicToggle", kTopRight, {-70.0f - kHudButtonGap * 5.0f, -70.0f},
                                             {kHudButton, kHudButton}, P::kClear);
    // Unlike the other backgrounds here, this image keeps its raycast setting, as it is the
    // surface that takes the press; the note on top of it has its own turned off.
    auto& musicBack = music.AddComponent<Engine::UI::Image>();
    musicBack.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
    musicBack.type = Engine::UI::Image::Type::Sliced;
    musicBack.color = P::kButtonSecondary;
    Engine::GameObject& note = UiParts::Box(music, "Icon", kCentre, {}, {60.0f, 60.0f}, P::kClear);
    auto& noteImage = note.AddComponent<Engine::UI::Image>();
    noteImage.preserveAspect = true;
    noteImage.raycastTarget = false;
    // The view and both its sprites are in place before the toggle component is added, so the
    // toggle never exists without something to show its state.
    auto& toggleView = music.AddComponent<Quillfen::Input::ToggleButtonView>();
    toggleView.image = &noteImage;
    toggleView.trueSprite = Engine::UI::Controls::Icon("Music");
    toggleView.falseSprite = Engine::UI::Controls::Icon("MusicOff");
    // Gives the icon a picture from the start, before the view has had a state to show.
    noteImage.sprite = toggleView.trueSprite;
    hud.musicToggle = &music.AddComponent<Quillfen::Input::ToggleButton>();

    // The speedometer: a dial, its needle about the centre and the speed inside; at the bottom
    // centre, between the touch schemes' buttons in the lower corners.
    Engine::GameObject& dial = UiParts::Box(panel, "Speedometer", kBottom, {0.0f, 170.0f}, {300.0f, 300.0f}, P::kClear);
    auto& face = dial.AddComponent<Engine::UI::Image>();
    face.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kCircle);
    face.color = P::kHud;
    face.raycastTarget = false;
    Engine::GameObject& needle = UiParts::Box(dial, "Needle", kCentre, {}, {12.0f, 124.0f}, P::kAccent);
    auto& needleRect = Engine::UI::RectTransform::Of(needle);
    // With the pivot at its lower end and a zero offset from the dial's centre, the needle turns
    // about its base, not its middle. Its 124 units stay inside the dial's radius of 150.
    needleRect.SetPivot({0.5f, 0.0f});
    needleRect.SetAnchoredPosition({0.0f, 0.0f});
    // Box was given a visible colour for the needle and has already added an Image, so this one is
    // fetched; the boxes made with the clear colour get theirs added by hand.
    needle.GetComponent<Engine::UI::Image>()->raycastTarget = false;
    hud.spidoMeter = &needle;
    // The angle at zero speed and the sweep are kept in GameScreens with the rest of the layout.
    // Both belong to the needle's pivot and upright shape above, so change them together.
    hud.adjustment = GameScreens::needleAtZero;
    hud.maxAngle = GameScreens::needleSweep;
    hud.KPHMeter = &UiParts::TextAt(dial, "Speed", "KM/H:\n0", {0.5f, 0.0f}, {0.0f, 70.0f}, {240.0f, 100.0f}, 36.0f);
}

void BuildStartLights() {
    Engine::GameObject& root = UiParts::Canvas("StartLights", GameScreens::lightsSortingOrder);
    // Each light takes 150 units of width, plus 40 for the margins; four lights, for instance,
    // would give 640. The 150 must match the spacing used in the loop below.
    Engine::GameObject& panel = UiParts::Box(root, "Lights", kTop, GameScreens::lightsRestPosition,
                                             {150.0f * GameScreens::lightCount + 40.0f, 170.0f}, P::kClear);
    auto& panelRect = Engine::UI::RectTransform::Of(panel);
    // Moves the pivot to the top edge, so the panel hangs down from its rest position. The
    // position is set again because it is measured to the pivot, which has just changed.
    panelRect.SetPivot({0.5f, 1.0f});
    panelRect.SetAnchoredPosition(GameScreens::lightsRestPosition);
    auto& back = panel.AddComponent<Engine::UI::Image>();
    back.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kRoundedSprite);
    back.type = Engine::UI::Image::Type::Sliced;
    back.color = P::kHud;
    back.raycastTarget = false;
    auto& lights = panel.AddComponent<Menu::Game::StartlightCanvas>();
    for (int i = 0; i < GameScreens::lightCount; ++i) {
        // Centres the row on the panel for any count. With four lights the factors are -1.5, -0.5,
        // 0.5 and 1.5, giving x -225, -75, 75 and 225.
        const float x = (static_cast<float>(i) - (GameScreens::lightCount - 1) * 0.5f) * 150.0f;
        const bool last = i + 1 == GameScreens::lightCount;
        Engine::GameObject& socket =
            UiParts::Box(panel, "Socket" + std::to_string(i), kCentre, {x, 0.0f}, {120.0f, 120.0f}, P::kClear);
        // The dark disc stays visible all the time and is a little larger than the lamp, 120
        // against 108, so an unlit light still shows as a socket and a lit one keeps a dark rim.
        auto& dark = socket.AddComponent<Engine::UI::Image>();
        dark.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kCircle);
        dark.color = Engine::Color::FromBytes(40, 40, 48);
        dark.raycastTarget = false;
        Engine::GameObject& lamp = UiParts::Box(socket, "Light", kCentre, {}, {108.0f, 108.0f}, P::kClear);
        auto& glow = lamp.AddComponent<Engine::UI::Image>();
        glow.sprite = Engine::UI::Controls::StyleSprite(Engine::UI::UIStyle::kCircle);
        // The lamp has its final colour from the start; only the last one differs, as the signal
        // to go.
        glow.color = last ? P::kGood : P::kBad;
        glow.raycastTarget = false;
        auto& group = lamp.AddComponent<Engine::UI::CanvasGroup>();
        // Fully transparent means unlit. Raising the group's alpha lights the lamp without
        // touching its colour or the socket, which is the parent and so lies outside the group.
        group.alpha = 0.0f;
        group.blocksRaycasts = false;
        // The order of this list is the order from left to right, so its last entry is the lamp in
        // the other colour.
        lights.colourGroup.emplace_back(&group);
    }
}

// The dimmed backdrop and the window of a menu.
Engine::GameObject& MenuWindow(Engine::GameObject& root, Vector2 size) {
    // The backdrop is made before the window because later siblings are drawn on top; swapped, it
    // would dim the window too.
    UiParts::Fill(root, "Backdrop", P::kBackdrop);
    return UiParts::Panel(root, "Window", {}, size);
}

// The registry path comes from the short name alone: "pause" joins "menu/pause" with
// "pauseCanvas". The templates below spell the same canvas name themselves, so a renamed menu
// needs both changed. The template is taken by value and moved into the shared object the registry
// receives.
void Register(Engine::ResourceRegistry& resources, const std::string& root, Engine::ObjectTemplate made) {
    resources.Register<Engine::ObjectTemplate>(Engine::ResourceRegistry::Join("menu/" + root, root + "Canvas"),
                                               std::make_shared<Engine::ObjectTemplate>(std::move(made)));
}

}  // namespace

void GameScreens::Build() {
    // Both managers exist before the HUD and the lights are made. The play time controller made
    // here is also the one that a result menu opened in this scene can find.
    Engine::GameObject::Create("GameMenuManager").AddComponent<Menu::GameMenuManager>();
    Engine::GameObject::Create("PlayTimeController").AddComponent<Menu::PlayTimeController>();
    BuildHud();
    BuildStartLights();
}

Engine::ObjectTemplate GameScreens::PauseMenu() {
    // Only the name and the builder function are stored here. The widgets come into being when the
    // template is made, and every copy gets its own, with the references in its own controller.
    return {"pauseCanvas", [](Engine::GameObject& root) {
                UiParts::MenuRoot(root, menuSortingOrder);
                auto& pause = root.AddComponent<Menu::PauseUIController>();
                Engine::GameObject& window = MenuWindow(root, {960.0f, 620.0f});
                pause.headerText = &UiParts::Title(window, Menu::PauseUIController::kQuickHeader);
                UiParts::TextAt(window, "Paused", "PERMAINAN DIJEDA", kTop, {0.0f, -170.0f}, {860.0f, 60.0f},
                                P::kCaptionSize, UiParts::Align::Center, P::kTextMuted);
                pause.trackNameTxt =
                    &UiParts::TextAt(window, "TrackName", "", kTop, {0.0f, -240.0f}, {860.0f, 70.0f}, 44.0f);
                // These buttons are anchored to the window's bottom edge and the texts above to
                // its top, so a change to the window's height moves the two groups apart or
                // together.
                pause.resumeBtn =
                    UiParts::TouchButton(window, "ResumeButton", "Lanjutkan", {0.5f, 0.0f}, {0.0f, 230.0f}, kMenuButton)
                        .touch;
                pause.lobbyBtn = UiParts::TouchButton(window, "LobbyButton", "Kembali ke Lobi", {0.5f, 0.0f},
                                                      {0.0f, 100.0f}, kMenuButton, false)
                                     .touch;
            }};
}

Engine::ObjectTemplate GameScreens::ResultMenu() {
    return {
        "resultCanvas", [](Engine::GameObject& root) {
            UiParts::MenuRoot(root, menuSortingOrder);
            auto& result = root.AddComponent<Menu::ResultUIManager>();
            auto* playTimes = Engine::FindObjectOfType<Menu::PlayTimeController>();
            // Uses the scene's play time controller when there is one, and otherwise adds one to
            // the menu itself, so the field is set in either case, even if the menu is made in
            // another scene.
            result.playTimeController = playTimes ? playTimes : &root.AddComponent<Menu::PlayTimeController>();
            Engine::GameObject& window = MenuWindow(root, {1120.0f, 820.0f});
            result.headerText = &UiParts::Title(window, Menu::ResultUIManager::kQuickHeader);
            result.trackNameTxt =
                &UiParts::TextAt(window, "TrackName", "", kTop, {0.0f, -160.0f}, {1000.0f, 64.0f}, 42.0f);
            Engine::GameObject& rows = UiParts::Box(window, "Rows", kTop, {0.0f, -370.0f}, {940.0f, 320.0f}, P::kClear);
            const char* captions[] = {"Waktu Kamu", "Waktu Terbaik", "Zorvik Point", "Penalti"};
            // Captions and fields are matched by position, so a new row needs an entry in both
            // arrays and a higher loop bound. Row 2, for example, puts the "Zorvik Point" value in
            // totalDriftTimeTxt. Pointers to the references are stored so that the loop can assign
            // the controller's own fields.
            Engine::Ref<Engine::UI::Text>* values[] = {&result.yourTimeTxt, &result.bestTimeTxt,
                                                       &result.totalDriftTimeTxt, &result.penaltyTimeTxt};
            for (int i = 0; i < 4; ++i) {
                // Four rows of 80 units fill the 320 high box exactly; a fifth would need a taller
                // one.
                ScreenRow row = UiParts::ListRow(rows, std::string("Row") + std::to_string(i), i, 80.0f);
                row.left->SetText(captions[i]);
                row.left->color = P::kTextMuted;
                row.right->fontSize = 42.0f;
                *values[i] = row.right;
            }
            Engine::GameObject& badge =
                UiParts::Box(window, "NewRecord", kTopRight, {-150.0f, -160.0f}, {240.0f, 60.0f}, P::kGood);
            UiParts::Label(badge, "REKOR BARU!", P::kCaptionSize).color = P::kTextDark;
            // The badge starts hidden, so a result without a record needs no extra step; the
            // controller holds its object to show it.
            badge.SetActive(false);
            result.newRecord = &badge;
            result.statusTxt = &UiParts::TextAt(window, "Status", "", {0.5f, 0.0f}, {0.0f, 190.0f}, {1000.0f, 60.0f},
                                                P::kCaptionSize, UiParts::Align::Center, P::kTextMuted);
            result.nextBtn =
                UiParts::TouchButton(window, "NextButton", "Lanjut", {0.5f, 0.0f}, {0.0f, 90.0f}, kMenuButton).touch;
        }};
}

Engine::ObjectTemplate GameScreens::PostResultMenu() {
    return {
        "postresultCanvas", [](Engine::GameObject& root) {
            UiParts::MenuRoot(root, menuSortingOrder);
            auto& post = root.AddComponent<Menu::PostResultUIManager>();
            Engine::GameObject& window = MenuWindow(root, {960.0f, 760.0f});
            post.gameModeText = &UiParts::Title(window, Menu::PostResultUIManager::kQuickMode);
            // The buttons step down by 120 from here, to -200, -320, -440 and -560. At 96 high
            // that leaves 24 units between them.
            const float top = -200.0f;
            post.trackSelectionBtn =
                UiParts::TouchButton(window, "TrackSelectionButton", "Pilih Trek", kTop, {0.0f, top}, kMenuButton)
                    .touch;
            post.restartBtn =
                UiParts::TouchButton(window, "RestartButton", "Ulangi", kTop, {0.0f, top - 120.0f}, kMenuButton).touch;
            post.settingBtn = UiParts::TouchButton(window, "SettingButton", "Pengaturan", kTop, {0.0f, top - 240.0f},
                                                   kMenuButton, false)
                                  .touch;
            post.lobbyBtn = UiParts::TouchButton(window, "LobbyButton", "Kembali ke Lobi", kTop, {0.0f, top - 360.0f},
                                                 kMenuButton, false)
                                .touch;
        }};
}

void GameScreens::Register(Engine::ResourceRegistry& resources) {
    // The qualifier is needed: inside this method the plain name Register finds the class's own
    // one-argument method, which hides the helper above. Each short name has to match the canvas
    // name inside its template.
    Content::Register(resources, "pause", PauseMenu());
    Content::Register(resources, "result", ResultMenu());
    Content::Register(resources, "postresult", PostResultMenu());
}

}  // namespace Zorvik::Content
