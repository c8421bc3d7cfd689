/*
 * Builds the profile menu and its terms popup as object trees in code. Register files templates
 * that pair a root name with a builder function. BuildProfile lays out the tabs and three pages
 * with ScreenKit, and the page builders store raw pointers to the objects they make in the fields
 * of the page's controller, which is how the controllers reach their widgets. The car logos have
 * to be registered before the overview is built, because it loads their sprites while building.
 */
#include "content/screens/profile/ProfileTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "content/screens/garage/CarLogos.h"
#include "content/screens/popups/PopupTemplates.h"
#include "content/screens/popups/TermsText.h"
#include "content/screens/settings/ScreenKit.h"
#include "content/ui/UiParts.h"
#include "driving/car/CarData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIStyle.h"
#include "framework/input/Button.h"
#include "framework/input/TabGroup.h"
#include "screens/profile/HistoryCompetitionController.h"
#include "screens/profile/HistoryListItem.h"
#include "screens/profile/HistoryQuickZorvikController.h"
#include "screens/profile/OverviewController.h"
#include "screens/profile/ProfileController.h"
#include "screens/profile/ProfileTermsPopup.h"
#include "screens/profile/RegistrationChecker.h"
#include "screens/profile/RegistrationDropdownTMP.h"
#include "screens/profile/RegistrationInputFieldTMP.h"
#include "screens/profile/RegistrationToggle.h"

namespace Zorvik::Content {

namespace {

using K = ScreenKit;
using Engine::UI::Controls;
using Engine::UI::TextAnchor;
using Engine::UI::UIStyle;
constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
// With a height of 730 centred at -95 the page runs from 270 down to -460. The tab strip, centred
// at 340 and 100 high, ends at 290, so 20 units stay free between them. Moving one means checking
// the other.
constexpr Engine::Vector2 kPageAt{0.0f, -95.0f};  // below the lobby header and the tabs
constexpr Engine::Vector2 kPageSize{1600.0f, 730.0f};
constexpr std::string_view kLogoFolder = "Sprites";
constexpr std::string_view kLogoPrefix = "image.logo_";

// Page() stretches the new object over its parent, so the anchors are pinned back to the centre
// here and kPageSize becomes the real size. The panel gets an empty title, hence no title strip,
// and the callers add their own headings. It is the first child, ahead of whatever the callers
// add.
Engine::GameObject& ProfilePage(Engine::GameObject& root, const std::string& name) {
    Engine::GameObject& page = K::Page(root, name);
    auto& rect = Engine::UI::RectTransform::Of(page);
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSizeDelta(kPageSize);
    rect.SetAnchoredPosition(kPageAt);
    K::Window(page, "Panel", {}, kPageSize, "");
    return page;
}

// A caption and its value on one line of the overview.
Engine::UI::Text& Line(Engine::GameObject& panel, const std::string& caption, float y) {
    // The caption text also names both objects, so "Email" gives "EmailCaption" and "EmailValue";
    // two lines with one caption in a panel would share names. The caption box ends at x = -210
    // and the value box starts at -200, so a wider caption needs both moved.
    K::Label(panel, caption + "Caption", caption, kCentre, {-420.0f, y}, {420.0f, 70.0f}, 34.0f).color = K::kMuted;
    // The value starts blank and is returned so that the caller can store it in the controller.
    return K::Label(panel, caption + "Value", "", kCentre, {120.0f, y}, {640.0f, 70.0f}, 40.0f);
}

// A form field: a caption above a text field, carrying the field's check.
Engine::UI::InputField& FormField(Engine::GameObject& form, const std::string& name, const std::string& caption,
                                  Engine::Vector2 at, Engine::UI::InputField::ContentType type) {
    // The field is 76 high, so its top edge is 38 above its centre; lifting the caption's centre
    // by 58 puts it above that edge.
    Engine::GameObject& holder =
        K::Rect(form, name + "Caption", kCentre, at + Engine::Vector2{0.0f, 58.0f}, {600.0f, 44.0f});
    K::Label(holder, "Text", caption, kCentre, {}, {600.0f, 44.0f}, 30.0f).color = K::kMuted;
    Engine::UI::InputField& field = Controls::CreateInputField(form, caption, name);
    auto& rect = Engine::UI::RectTransform::Of(field.gameObject());
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSizeDelta({600.0f, 76.0f});
    rect.SetAnchoredPosition(at);
    field.contentType = type;
    // Whole-number fields take at most 3 characters, enough for an age such as 100, and the other
    // kinds take 64.
    field.characterLimit = type == Engine::UI::InputField::ContentType::IntegerNumber ? 3 : 64;
    // The check sits on the field's own object, a direct child of the form, within the two levels
    // the checker looks at. It carries the visible caption, such as "Umur", not the object name
    // "Age".
    auto& check = field.gameObject().AddComponent<Menu::RegistrationInputFieldTMP>();
    check.inputFieldName = caption;
    return field;
}

// Makes two full-size panels in the same place, the player's overview and the registration form,
// and gives both to the controller. Neither is hidden here.
void BuildOverview(Engine::GameObject& root) {
    Engine::GameObject& page = ProfilePage(root, "OverviewPage");
    auto& overview = page.AddComponent<Menu::OverviewController>();

    // The overview panel.
    Engine::GameObject& shown = K::Rect(page, "Overview", kCentre, {}, kPageSize);
    overview.overviewObj = &shown;
    K::Label(shown, "Heading", "<b>PROFIL PEMAIN</b>", {0.5f, 1.0f}, {-360.0f, -70.0f}, {800.0f, 80.0f}, 48.0f).color =
        K::kGold;
    overview.playerNameTxt = &Line(shown, "Nama", 170.0f);
    overview.emailTxt = &Line(shown, "Email", 70.0f);
    overview.playTimeTotalTxt = &Line(shown, "Total Waktu Bermain", -30.0f);
    overview.lastTimePlayedTxt = &Line(shown, "Terakhir Bermain", -130.0f);
    K::Label(shown, "CarCaption", "Mobil Favorit", kCentre, {560.0f, 170.0f}, {380.0f, 60.0f}, 34.0f,
             TextAnchor::MiddleCenter)
        .color = K::kMuted;
    Engine::GameObject& car = K::Rect(shown, "FavoriteCar", kCentre, {560.0f, 10.0f}, {380.0f, 180.0f});
    auto& carImage = car.AddComponent<Engine::UI::Image>();
    carImage.preserveAspect = true;
    carImage.raycastTarget = false;
    overview.favoriteCarImage = &carImage;
    // One sprite is added for each listed variant, in this order, so index 0 is QuenXR, 1 is
    // QuenLumo and 2 is QuenTovanel. A new car needs an entry here and a logo registered under its
    // lower-case name.
    for (CarId variant : {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel}) {
        std::string name(Car::CarData::IdName(variant));
        // std::tolower is undefined for negative values other than EOF, and plain char may be
        // signed, so the character goes through unsigned char first.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        overview.favoriteCarSprites.push_back(Engine::Runtime::Current().Resources().Load<Engine::UI::Sprite>(
            kLogoFolder, std::string(kLogoPrefix) + name));
    }

    // The registration form: the checker looks at its children and their children.
    Engine::GameObject& registration = K::Rect(page, "Registration", kCentre, {}, kPageSize);
    overview.registrationObj = &registration;
    K::Label(registration, "Heading", "<b>DAFTAR</b>", {0.5f, 1.0f}, {-360.0f, -60.0f}, {800.0f, 80.0f}, 48.0f).color =
        K::kGold;
    Engine::GameObject& form = K::Rect(registration, "Form", kCentre, {}, kPageSize);
    auto& checker = form.AddComponent<Menu::RegistrationChecker>();
    using Type = Engine::UI::InputField::ContentType;
    // The form has two columns centred at x = -370 and 370. With fields 600 wide they cover -670
    // to -70 and 70 to 670, leaving a gap of 140 in the middle.
    overview.playerNameInputfield = &FormField(form, "FullName", "Nama Lengkap", {-370.0f, 150.0f}, Type::Standard);
    overview.userNameInputfield = &FormField(form, "UserName", "Nama Pengguna", {370.0f, 150.0f}, Type::Standard);
    overview.emailInputfield = &FormField(form, "Email", "Email", {-370.0f, 0.0f}, Type::EmailAddress);
    overview.ageInputfield = &FormField(form, "Age", "Umur", {370.0f, 0.0f}, Type::IntegerNumber);

    // The drop-down is not made by FormField, so its caption repeats that spacing by hand: the
    // drop-down's -150 plus 58 gives -92.
    Engine::GameObject& genderCaption = K::Rect(form, "GenderCaption", kCentre, {-370.0f, -92.0f}, {600.0f, 44.0f});
    K::Label(genderCaption, "Text", "Jenis Kelamin", kCentre, {}, {600.0f, 44.0f}, 30.0f).color = K::kMuted;
    std::vector<std::string> genders;
    // The options keep the order of kGenders, because what is sent depends on the position of the
    // choice and not on its text.
    for (std::string_view g : ProfileTemplates::kGenders) genders.emplace_back(g);
    Engine::UI::Dropdown& gender = Controls::CreateDropdown(form, genders, "Gender");
    auto& genderRect = Engine::UI::RectTransform::Of(gender.gameObject());
    genderRect.SetAnchors(kCentre, kCentre);
    genderRect.SetSizeDelta({600.0f, 76.0f});
    genderRect.SetAnchoredPosition({-370.0f, -150.0f});
    auto& genderCheck = gender.gameObject().AddComponent<Menu::RegistrationDropdownTMP>();
    genderCheck.fieldName = "Jenis Kelamin";
    // Option positions count from 0, so -1 matches neither of the two.
    genderCheck.prohibitedValue = -1;  // both options may be sent
    overview.sexDropdown = &gender;

    Engine::UI::Toggle& agree = Controls::CreateToggle(form, "Saya setuju dengan syarat dan ketentuan", "Agreement");
    // Only the anchors and the position are set, so the toggle keeps the size CreateToggle gave
    // it.
    auto& agreeRect = Engine::UI::RectTransform::Of(agree.gameObject());
    agreeRect.SetAnchors(kCentre, kCentre);
    agreeRect.SetAnchoredPosition({270.0f, -150.0f});
    auto& agreeCheck = agree.gameObject().AddComponent<Menu::RegistrationToggle>();
    agreeCheck.fieldName = "Persetujuan";
    overview.toggleAggrement = &agree;
    overview.termAndConditionBtn =
        &K::Button(form, "TermsButton", "SYARAT", kCentre, {630.0f, -150.0f}, {200.0f, 76.0f}, false);

    // The message line is blank until something is written to it. It lies between the last row of
    // fields and the send button, whose lower edge at -298 - 44 = -342 is still inside the page's
    // half height of 365.
    auto& message =
        K::Label(form, "Message", "", kCentre, {0.0f, -228.0f}, {1300.0f, 60.0f}, 32.0f, TextAnchor::MiddleCenter);
    message.color = K::kWarning;
    checker.debuggerText = &message;
    Quillfen::Input::Button& send =
        K::Button(form, "RegisterButton", "DAFTAR", kCentre, {0.0f, -298.0f}, {420.0f, 88.0f});
    // The checker and the controller share this one button, so a change either makes to it is seen
    // by the other.
    checker.proceedBtn = &send;
    overview.registerBtn = &send;

    // The spinner hangs on the page and not on the form, so it covers whichever panel is showing.
    // It is made last to come after both of them among the children.
    overview.loadingController = &K::Spinner(page);
}

// The row template of both histories.
void BuildRow(Engine::GameObject& row) {
    // Only the height is fixed here. The layout element and the column labels use the same
    // kRowHeight, so changing the constant resizes the row as a whole.
    auto& rect = Engine::UI::RectTransform::Of(row);
    rect.SetSizeDelta({0.0f, ProfileTemplates::kRowHeight});
    row.AddComponent<Engine::UI::LayoutElement>().preferredHeight = ProfileTemplates::kRowHeight;
    auto& background = row.AddComponent<Engine::UI::Image>();
    background.type = Engine::UI::Image::Type::Sliced;
    background.raycastTarget = false;
    auto& item = row.AddComponent<Menu::HistoryListItem>();
    item.image_Background = &background;
    item.bgSprite1 = Controls::StyleSprite(UIStyle::kPanelLightSprite);
    item.bgSprite2 = Controls::StyleSprite(UIStyle::kPanelSprite);
    // Takes the left edge of a column, while Label places a rectangle by its centre, so half the
    // width is added. The date column at 140 with width 440 is centred at 140 + 220 = 360.
    auto column = [&](const std::string& name, float x, float width, TextAnchor alignment) -> Engine::UI::Text& {
        return K::Label(row, name, "", {0.0f, 0.5f}, {x + width * 0.5f, 0.0f}, {width, ProfileTemplates::kRowHeight},
                        32.0f, alignment);
    };
    item.text_No = &column("No", 20.0f, 100.0f, TextAnchor::MiddleCenter);
    item.text_DateData = &column("Date", 140.0f, 440.0f, TextAnchor::MiddleLeft);
    item.text_TrackName = &column("Track", 600.0f, 520.0f, TextAnchor::MiddleLeft);
    item.text_TimeData = &column("Time", 1140.0f, 260.0f, TextAnchor::MiddleRight);
}

// Works for any component type with the fields raycaster, historyParent, historyListItemTemplate
// and loadingController. A controller lacking one of them fails to compile where the template is
// used.
template <class Controller>
void BuildHistory(Engine::GameObject& root, const std::string& name, const std::string& heading) {
    Engine::GameObject& page = ProfilePage(root, name);
    auto& history = page.AddComponent<Controller>();
    history.raycaster = &page.AddComponent<Engine::UI::GraphicRaycaster>();
    K::Label(page, "Heading", "<b>" + heading + "</b>", {0.5f, 1.0f}, {-300.0f, -60.0f}, {900.0f, 80.0f}, 44.0f).color =
        K::kGold;
    Engine::GameObject& columns = K::Rect(page, "Columns", {0.5f, 1.0f}, {0.0f, -140.0f}, {1460.0f, 56.0f});
    // These are the centres of the columns in BuildRow and must move with them: 20 + 50 = 70, 140
    // + 220 = 360, 600 + 260 = 860 and 1140 + 130 = 1270.
    const std::pair<const char*, float> captions[] = {
        {"No", 70.0f}, {"Tanggal", 360.0f}, {"Trek", 860.0f}, {"Waktu", 1270.0f}};
    for (const auto& [caption, x] : captions) {
        K::Label(columns, caption, caption, {0.0f, 0.5f}, {x, 0.0f}, {260.0f, 56.0f}, 30.0f, TextAnchor::MiddleCenter)
            .color = K::kMuted;
    }
    Engine::UI::ScrollRect& list = Controls::CreateScrollView(page, "List");
    auto& listRect = Engine::UI::RectTransform::Of(list.gameObject());
    // The list reaches from 175 down to -345. The column captions hang 140 below the page's top
    // edge at 365, so they end at 225 - 28 = 197, just above the list.
    listRect.SetAnchors(kCentre, kCentre);
    listRect.SetSizeDelta({1460.0f, 520.0f});
    listRect.SetAnchoredPosition({0.0f, -85.0f});
    // Rows belong under the scroll view's content object, not under the scroll view itself.
    history.historyParent = &list.content->gameObject();
    // Register does not file the row template under a path, so the controller is handed its own
    // shared copy.
    history.historyListItemTemplate = std::make_shared<Engine::ObjectTemplate>(ProfileTemplates::HistoryRow());
    history.loadingController = &K::Spinner(page);
}

// Creates the backdrop before the tabs and pages, so that it is first among the root's children.
void BuildProfile(Engine::GameObject& root) {
    K::MenuRoot(root, ProfileTemplates::kSortingOrder);
    Engine::GameObject& backdrop = K::Rect(root, "Backdrop", kCentre, {}, {});
    // Stretch replaces the centred, zero-sized placement from the line above.
    Engine::UI::RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Engine::UI::Image>().color = K::kBackdrop;
    auto& menu = root.AddComponent<Menu::ProfileController>();
    Engine::GameObject& tabs = K::Rect(root, "Tabs", kCentre, {0.0f, 340.0f}, {1600.0f, 100.0f});
    // The path is the page's object name in lower case without the ending "Page":
    // "historycompetition" goes with "HistoryCompetitionPage". Keep the two in step when renaming.
    // The 480-wide tabs stand 520 apart, which leaves gaps of 40.
    K::Tab(tabs, "overview", "PROFIL", {-520.0f, 0.0f}, {480.0f, 88.0f});
    K::Tab(tabs, "historyquickzorvik", "RIWAYAT ZORVIK", {0.0f, 0.0f}, {480.0f, 88.0f});
    K::Tab(tabs, "historycompetition", "RIWAYAT KOMPETISI", {520.0f, 0.0f}, {480.0f, 88.0f});
    // The group component is added once its tabs are already children of the object.
    menu.tabGroup = &tabs.AddComponent<Quillfen::Input::TabGroup>();
    BuildOverview(root);
    BuildHistory<Menu::HistoryQuickZorvikController>(root, "HistoryQuickZorvikPage", "RIWAYAT BALAPAN ZORVIK");
    BuildHistory<Menu::HistoryCompetitionController>(root, "HistoryCompetitionPage", "RIWAYAT KOMPETISI");
}

// Sets up its own canvas rather than calling MenuRoot, and takes the popups' sorting order so that
// it lies over the profile.
void BuildTermsPopup(Engine::GameObject& root) {
    Engine::UI::RectTransform::Of(root);
    root.AddComponent<Engine::UI::CanvasScaler>();
    root.AddComponent<Engine::UI::Canvas>().sortingOrder = PopupTemplates::sortingOrder;
    root.AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::GameObject& panel = UiParts::Panel(root, "Panel", {}, {1400.0f, 900.0f});
    UiParts::Title(panel, std::string(kTermsTitle));
    auto& popup = root.AddComponent<Menu::ProfileTermsPopup>();
    // The text area ends at 10 - 300 = -290. The close button, centred 100 above the panel's lower
    // edge at -450, reaches up to -302, so a taller text area would run into it.
    UiParts::ScrollingText(panel, "Viewport", kCentre, {0.0f, 10.0f}, {1280.0f, 600.0f}, std::string(kTermsText));
    popup.closeButton =
        UiParts::TouchButton(panel, "CloseButton", "TUTUP", {0.5f, 0.0f}, {0.0f, 100.0f}, {380.0f, 96.0f}, true).touch;
}

}  // namespace

Engine::ObjectTemplate ProfileTemplates::Profile() { return {"profileCanvas", BuildProfile}; }

// Used directly by BuildHistory, once per history page.
Engine::ObjectTemplate ProfileTemplates::HistoryRow() { return {"HistoryRow", BuildRow}; }

Engine::ObjectTemplate ProfileTemplates::TermsPopup() { return {"termsandconditionsPopup", BuildTermsPopup}; }

// The logos go in first, so they can be loaded by the time a profile is built from its template.
void ProfileTemplates::Register(Engine::ResourceRegistry& resources) {
    CarLogos::Register(resources);  // the favourite car's pictures
    resources.Register<Engine::ObjectTemplate>(Engine::ResourceRegistry::Join("menu/profile", "profileCanvas"),
                                               std::make_shared<Engine::ObjectTemplate>(Profile()));
    // The login menu has a popup with the same last name; the folder "menu/profile" keeps the two
    // paths apart.
    resources.Register<Engine::ObjectTemplate>(
        Engine::ResourceRegistry::Join("menu/profile", "termsandconditionsPopup"),
        std::make_shared<Engine::ObjectTemplate>(TermsPopup()));
}

}  // namespace Zorvik::Content
