/*
 * Builds the two settings menus as object templates and registers them under string keys. A
 * template pairs a name with a builder function, so no widget exists until that function is run on
 * a root object. A builder dresses the root as a menu, adds its controller component, creates the
 * widgets and stores pointers to those the controller needs in its public fields. The tabbed menu
 * splits this over one function per page, and each of these adds its own page's controller.
 */
#include "content/screens/settings/SettingsTemplates.h"

#include <memory>
#include <string>

#include "content/screens/settings/ScreenKit.h"
#include "driving/camera/CameraHeightDropdown.h"
#include "driving/controls/ControllerTypeDropdown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/input/TabButton.h"
#include "framework/input/TabGroup.h"
#include "framework/input/ToggleButton.h"
#include "screens/lobby/HelpController.h"
#include "screens/settings/ControlsController.h"
#include "screens/settings/SettingController.h"
#include "screens/settings/SettingUIManager.h"
#include "screens/settings/SoundController.h"

namespace Zorvik::Content {

namespace {

using K = ScreenKit;
constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
constexpr Engine::Vector2 kPanelSize{1500.0f, 780.0f};  // the settings panel (canvas units)
constexpr Engine::Vector2 kPanelAt{0.0f, -70.0f};       // below the lobby's header

void BuildSound(Engine::GameObject& page) {
    auto& sound = page.AddComponent<Menu::SoundController>();
    // Places the row's caption and hands y back, so the switch and slider that follow sit at the
    // caption's height. Moving a row means changing one number.
    auto row = [&](const std::string& name, const std::string& text, float y) {
        K::Label(page, name + "Label", text, kCentre, {-480.0f, y}, {360.0f, 80.0f}, 40.0f);
        return y;
    };
    const float music = row("Music", "Musik", 90.0f);
    sound.toggleButtonMusic = &K::Switch(page, "MusicToggle", kCentre, {-170.0f, music});
    sound.sliderBGM =
        &K::Slider(page, "MusicSlider", kCentre, {300.0f, music}, 560.0f, 0.0f, SettingsTemplates::kVolumeMax);
    const float effects = row("Effects", "Efek Suara", -90.0f);
    sound.toggleButtonSoundEffect = &K::Switch(page, "EffectsToggle", kCentre, {-170.0f, effects});
    sound.sliderSFX =
        &K::Slider(page, "EffectsSlider", kCentre, {300.0f, effects}, 560.0f, 0.0f, SettingsTemplates::kVolumeMax);
}

void BuildControls(Engine::GameObject& page) {
    auto& controls = page.AddComponent<Menu::ControlsController>();
    constexpr float kButtonWidth = 250.0f;
    constexpr float kButtonHeight = 96.0f;
    // The choices close up round the ones this device cannot offer.
    Engine::GameObject& row = K::Rect(page, "Schemes", kCentre, {0.0f, 150.0f}, {1400.0f, kButtonHeight});
    // The group positions the buttons, which is why they are created with an empty offset. Five
    // buttons of 250 and four gaps of 20 take 1330 of the row's 1400 units.
    auto& layout = row.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // Without forced expansion the spare width stays around the centred buttons instead of being
    // shared out between them.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    // One index ties together the button, its label, its explanation and the controller's two
    // arrays, so all of them must keep the same scheme order. With i = 2 this makes "Scheme2"
    // labelled "D-Pad" and the box "Info2". The name and info arrays hold five entries and are
    // read unchecked, so kSchemeCount must not exceed five.
    for (int i = 0; i < Menu::ControlsController::kSchemeCount; ++i) {
        controls.controlBtns[i] =
            &K::Button(row, "Scheme" + std::to_string(i), std::string(SettingsTemplates::SchemeNames[i]), kCentre, {},
                       {kButtonWidth, kButtonHeight}, false);
        // Repeats the button's size as a preferred size, which is what the layout group goes by.
        auto& size = controls.controlBtns[i]->gameObject().AddComponent<Engine::UI::LayoutElement>();
        size.preferredWidth = kButtonWidth;
        size.preferredHeight = kButtonHeight;
        // The explanations are stacked on one spot, so they are readable only while a single one
        // is shown.
        Engine::GameObject& info =
            K::Rect(page, "Info" + std::to_string(i), kCentre, {0.0f, -10.0f}, {1300.0f, 150.0f});
        auto& text = K::Label(info, "Text", std::string(SettingsTemplates::SchemeInfos[i]), kCentre, {0, 0},
                              {1300.0f, 150.0f}, 34.0f, Engine::UI::TextAnchor::MiddleCenter);
        text.color = K::kMuted;
        // The controller gets the box rather than the text, so switching the box off takes its
        // text along.
        controls.controlInfoObjs[i] = &info;
    }
    Engine::GameObject& holder = K::Rect(page, "Sensitivity", kCentre, {0.0f, -170.0f}, {1100.0f, 100.0f});
    K::Label(holder, "Label", "Kepekaan", kCentre, {-380.0f, 0.0f}, {300.0f, 80.0f}, 36.0f);
    controls.sliderSensitivity =
        &K::Slider(holder, "Slider", kCentre, {140.0f, 0.0f}, 640.0f, Menu::ControlsController::kMinSensitivity,
                   Menu::ControlsController::kMaxSensitivity);
    // Points at the holder, not the slider, so the caption and the slider can be shown or hidden
    // as one.
    controls.sliderControlObj = &holder;
}

// The controller is handed no pointers here, as the page is one fixed text. The 5 second penalty
// and the key names are written out in it, so a change to either in the game has to be repeated by
// hand.
void BuildHelp(Engine::GameObject& page) {
    page.AddComponent<Menu::HelpController>();
    auto& text = K::Label(page, "HelpText",
                          "Lewati setiap cone sesuai urutan dan di sisi yang benar. Setiap tabrakan dengan cone, "
                          "dinding atau monumen menambah 5 detik. Drift untuk mengumpulkan poin yang menjadi bonus "
                          "waktu.\n\nPanah atau W A S D: melaju dan berbelok. Spasi: rem. Shift kiri: rem tangan. "
                          "C: ganti kamera. Escape: kembali atau jeda.",
                          kCentre, {0.0f, 0.0f}, {1300.0f, 420.0f}, 34.0f, Engine::UI::TextAnchor::UpperLeft);
    text.color = K::kText;
}

void BuildSettings(Engine::GameObject& root) {
    K::MenuRoot(root, SettingsTemplates::kSortingOrder);
    // Created before the panel and pages, so it comes first among the root's children and lies
    // behind them. Its empty size is replaced by the stretch.
    Engine::GameObject& backdrop = K::Rect(root, "Backdrop", kCentre, {}, {});
    Engine::UI::RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Engine::UI::Image>().color = K::kBackdrop;
    auto& menu = root.AddComponent<Menu::SettingController>();
    Engine::GameObject& panel = K::Window(root, "Panel", kPanelAt, kPanelSize, "PENGATURAN");

    // Anchored to the middle of the panel's top edge, so the tabs keep their distance from the
    // title if the panel's height changes.
    Engine::GameObject& tabs = K::Rect(panel, "Tabs", {0.5f, 1.0f}, {0.0f, -170.0f}, {1400.0f, 90.0f});
    // The tabs are 360 wide and 400 apart, which leaves 40 units between neighbours.
    K::Tab(tabs, "sound", "SUARA", {-400.0f, 0.0f}, {360.0f, 84.0f});
    K::Tab(tabs, "controls", "KONTROL", {0.0f, 0.0f}, {360.0f, 84.0f});
    K::Tab(tabs, "help", "BANTUAN", {400.0f, 0.0f}, {360.0f, 84.0f});
    // Added to the tabs' parent once the three tabs exist beneath it.
    menu.tabGroup = &tabs.AddComponent<Quillfen::Input::TabGroup>();

    // Pages are direct children of the menu's object, over the panel's lower part.
    auto page = [&](const std::string& name) -> Engine::GameObject& {
        Engine::GameObject& p = K::Page(root, name);
        // The margins are measured from the root, not from the panel, so they must be worked out
        // again when kPanelSize or kPanelAt changes. On a 1920 wide canvas the sides follow from
        // (1920 - 1500) / 2 = 210.
        Engine::UI::RectTransform::Of(p).Stretch(210.0f, 100.0f, 210.0f, 420.0f);
        return p;
    };
    BuildSound(page("SoundPage"));
    BuildControls(page("ControlsPage"));
    BuildHelp(page("HelpPage"));
}

void BuildGameSetting(Engine::GameObject& root) {
    K::MenuRoot(root, SettingsTemplates::kSortingOrder);
    Engine::GameObject& backdrop = K::Rect(root, "Backdrop", kCentre, {}, {});
    Engine::UI::RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Engine::UI::Image>().color = K::kBackdrop;
    auto& menu = root.AddComponent<Menu::SettingUIManager>();
    Engine::GameObject& panel = K::Window(root, "Panel", {}, {1100.0f, 640.0f}, "PENGATURAN");

    // Puts a caption and a dropdown at the same height and returns the dropdown's object, so the
    // caller can attach the component that decides what the choice controls.
    auto dropdown = [&](const std::string& name, const std::string& label, float y) -> Engine::GameObject& {
        K::Label(panel, name + "Label", label, kCentre, {-300.0f, y}, {360.0f, 80.0f}, 40.0f);
        Engine::UI::Dropdown& choice = Engine::UI::Controls::CreateDropdown(panel, {}, name);
        auto& rect = Engine::UI::RectTransform::Of(choice.gameObject());
        // Both anchors are one point, so the size below is the dropdown's real size and not a
        // difference from the panel's.
        rect.SetAnchors(kCentre, kCentre);
        rect.SetSizeDelta({520.0f, 90.0f});
        rect.SetAnchoredPosition({180.0f, y});
        return choice.gameObject();
    };
    dropdown("CameraView", "Kamera", 90.0f).AddComponent<CameraHeightDropdown>();
    dropdown("ControlType", "Kontrol", -50.0f).AddComponent<Input::ControllerTypeDropdown>();
    menu.backBtn = &K::Button(panel, "BackButton", "KEMBALI", kCentre, {0.0f, -220.0f}, {360.0f, 96.0f});
}

// The key is derived from root, while the template's own name is typed out in Settings() and
// GameSetting(). Renaming a menu means changing both. The template is taken by value and moved
// into the shared pointer that the registry is given.
void RegisterMenu(Engine::ResourceRegistry& resources, const std::string& root, Engine::ObjectTemplate menu) {
    resources.Register<Engine::ObjectTemplate>(Engine::ResourceRegistry::Join("menu/" + root, root + "Canvas"),
                                               std::make_shared<Engine::ObjectTemplate>(std::move(menu)));
}

}  // namespace

Engine::ObjectTemplate SettingsTemplates::Settings() { return {"settingsCanvas", BuildSettings}; }

Engine::ObjectTemplate SettingsTemplates::GameSetting() { return {"gamesettingCanvas", BuildGameSetting}; }

void SettingsTemplates::Register(Engine::ResourceRegistry& resources) {
    RegisterMenu(resources, "settings", Settings());
    RegisterMenu(resources, "gamesetting", GameSetting());
}

}  // namespace Zorvik::Content
