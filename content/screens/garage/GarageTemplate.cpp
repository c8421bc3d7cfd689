/*
 * Builds the garage screen as one canvas tree plus a separate 3D stage, and registers the template
 * that makes them. Build adds the root's controller first, then the tab bar, the preview with its
 * turntable, and the pages, handing each controller pointers to the objects it works with. The
 * preview stage comes after the garage controller and the turntable because it stores its objects
 * in both. Each tab group is added once the tabs beneath it exist, so new tabs belong before that
 * call.
 */
#include "content/screens/garage/GarageTemplate.h"

#include <memory>
#include <string>

#include "content/car/CarPaints.h"
#include "content/screens/garage/CarLogos.h"
#include "content/screens/settings/ScreenKit.h"
#include "driving/car/CarCustomization.h"
#include "driving/car/CarData.h"
#include "driving/core/GameLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIStyle.h"
#include "framework/input/Button.h"
#include "framework/input/TabButtonView.h"
#include "framework/input/TabGroup.h"
#include "screens/garage/CarColor.h"
#include "screens/garage/CarColorController.h"
#include "screens/garage/CarModel.h"
#include "screens/garage/CarModelController.h"
#include "screens/garage/CarModelImage.h"
#include "screens/garage/CarNumberController.h"
#include "screens/garage/CarRimsWheelController.h"
#include "screens/garage/CarStripController.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/PreviewCarController.h"
#include "screens/garage/SelectCarWidget.h"
#include "screens/garage/TabButtonQuenView.h"

namespace Zorvik::Content {

namespace {

using K = ScreenKit;
using Engine::UI::Controls;
using Engine::UI::UIStyle;
constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
// Measured from the canvas centre, the preview spans x from -890 to 230 and the pages 290 to 910,
// a gap of 60. Both reach up to y = 265, just under the tab bar, whose lower edge is at 290.
// Changing one size or place means checking the others.
constexpr Engine::Vector2 kPreviewAt{-330.0f, -95.0f};  // the preview panel (canvas units)
constexpr Engine::Vector2 kPreviewSize{1120.0f, 720.0f};
constexpr Engine::Vector2 kPagesAt{600.0f, -95.0f};  // the pages' column
constexpr Engine::Vector2 kPagesSize{620.0f, 720.0f};
constexpr CarId kVariants[] = {CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel};

// The colour of a body paint's material, for its swatch. The lookup uses the QuenXR folder
// whatever variant the tab belongs to, so one paint id shows the same swatch for every variant. A
// material that is not found gives white.
Engine::Color Paint(std::string_view id) {
    auto material = Engine::Runtime::Current().Resources().Load<Engine::Material>(
        "Modification/CarBodyMaterial/QuenXR", std::string(Car::CarCustomization::kMaterialPrefix) + std::string(id));
    return material ? material->color : Engine::Color::White();
}

// As Paint, but for the rims, whose materials lie in one folder without a variant in its path.
Engine::Color RimPaint(std::string_view id) {
    auto material = Engine::Runtime::Current().Resources().Load<Engine::Material>(
        "Modification/CarWheelsMaterial", std::string(Car::CarCustomization::kMaterialPrefix) + std::string(id));
    return material ? material->color : Engine::Color::White();
}

// A page of the garage over the pages' column.
Engine::GameObject& GaragePage(Engine::GameObject& root, const std::string& name, const std::string& heading) {
    Engine::GameObject& page = K::Page(root, name);
    auto& rect = Engine::UI::RectTransform::Of(page);
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSizeDelta(kPagesSize);
    rect.SetAnchoredPosition(kPagesAt);
    // The window gets an empty title because the page's heading is a label of its own, in gold.
    K::Window(page, "Panel", {}, kPagesSize, "");
    K::Label(page, "Heading", "<b>" + heading + "</b>", {0.5f, 1.0f}, {0.0f, -55.0f}, {kPagesSize.x - 60.0f, 70.0f},
             40.0f)
        .color = K::kGold;
    return page;
}

// A tab group filling a page below its heading.
Engine::GameObject& TabArea(Engine::GameObject& page) {
    Engine::GameObject& area = K::Rect(page, "Tabs", kCentre, {0.0f, -40.0f}, {kPagesSize.x - 40.0f, 600.0f});
    return area;
}

// Makes one tab per variant with the group that joins them, and the logo picture below. The
// controller is added before the tabs but receives its group and logo image only once those are
// made.
void BuildModelPage(Engine::GameObject& root) {
    Engine::GameObject& page = GaragePage(root, "CarModelPage", "MOBIL");
    auto& controller = page.AddComponent<Menu::CarModelController>();
    Engine::GameObject& area = TabArea(page);
    // Centres run 200, 70, -60: tabs 110 high with 20 between them. In the page's own units the
    // last one ends at -155, and the logo's box begins at -180, so a fourth variant would need a
    // new layout.
    float y = 200.0f;
    for (CarId variant : kVariants) {
        const std::string name(Car::CarData::IdName(variant));
        Engine::GameObject& object = K::Rect(area, "Tab_" + name, kCentre, {0.0f, y}, {540.0f, 110.0f});
        auto& picture = object.AddComponent<Engine::UI::Image>();
        picture.type = Engine::UI::Image::Type::Sliced;
        auto& view = object.AddComponent<Quillfen::Input::TabButtonQuenView>();
        view.image = &picture;
        view.normalSprite = Controls::StyleSprite(UIStyle::kButtonNormal);
        view.pressedSprite = Controls::StyleSprite(UIStyle::kButtonPressed);
        view.selectedSprite = Controls::StyleSprite(UIStyle::kButtonHighlighted);
        view.disabledSprite = Controls::StyleSprite(UIStyle::kButtonDisabled);
        Engine::GameObject& arrow = K::Rect(object, "Arrow", {0.0f, 0.5f}, {40.0f, 0.0f}, {34.0f, 34.0f});
        auto& marker = arrow.AddComponent<Engine::UI::Image>();
        // The arrow lies on top of the tab; without this it would take the clicks meant for the
        // tab's picture.
        marker.raycastTarget = false;
        view.arrow = &marker;
        view.arrowNormalSprite = Controls::StyleSprite(UIStyle::kCircle);
        view.arrowSelectedSprite = Controls::StyleSprite(UIStyle::kCheckmark);
        auto& tab = object.AddComponent<Menu::CarModel>();
        // The path carries the variant's id name, while the label beside it shows the display
        // name; the two are not interchangeable.
        tab.path = name;
        tab.carTypeName = &K::Label(object, "Name", std::string(Car::CarData::DisplayName(variant)), kCentre,
                                    {30.0f, 0.0f}, {440.0f, 90.0f}, 40.0f, Engine::UI::TextAnchor::MiddleCenter);
        y -= 130.0f;
    }
    controller.tabGroup = &area.AddComponent<Quillfen::Input::TabGroup>();
    Engine::GameObject& logo = K::Rect(page, "Logo", kCentre, {0.0f, -250.0f}, {420.0f, 140.0f});
    auto& logoImage = logo.AddComponent<Engine::UI::Image>();
    // No sprite is given here. The controller receives this image, and its proportions are kept
    // within the 420 by 140 box.
    logoImage.raycastTarget = false;
    logoImage.preserveAspect = true;
    logo.AddComponent<Menu::CarModelImage>();
    controller.carLogoImage = &logoImage;
}

// Makes a tab for each pair of variant and body colour, all in one group, so the number of objects
// is the number of variants times the number of colours.
void BuildColorPage(Engine::GameObject& root) {
    Engine::GameObject& page = GaragePage(root, "CarColorPage", "WARNA");
    auto& controller = page.AddComponent<Menu::CarColorController>();
    Engine::GameObject& area = TabArea(page);
    // Every variant's colours take the same places; only the shown variant's are active.
    for (CarId variant : kVariants) {
        const std::string name(Car::CarData::IdName(variant));
        for (std::size_t i = 0; i < CarPaints::BodyColors.size(); ++i) {
            const std::string colour(CarPaints::BodyColors[i]);
            // Two columns at x = -135 and 135, with rows 140 apart. Colour 3 has i % 2 = 1 and i /
            // 2 = 1, so it sits at (135, 70). The area is 600 high, which holds four rows, or
            // eight colours per variant; the integer division must stay inside the cast.
            const float x = (static_cast<float>(i % 2) - 0.5f) * 270.0f;
            const float y = 210.0f - static_cast<float>(i / 2) * 140.0f;
            // The variant is part of the object's name because each colour occurs once per variant
            // under the same parent.
            Engine::GameObject& object = K::Rect(area, "Tab_" + name + "_" + colour, kCentre, {x, y}, {250.0f, 120.0f});
            auto& frame = object.AddComponent<Engine::UI::Image>();
            frame.type = Engine::UI::Image::Type::Sliced;
            auto& view = object.AddComponent<Quillfen::Input::TabButtonView>();
            view.image = &frame;
            view.normalSprite = Controls::StyleSprite(UIStyle::kButtonNormal);
            view.pressedSprite = Controls::StyleSprite(UIStyle::kButtonPressed);
            view.selectedSprite = Controls::StyleSprite(UIStyle::kButtonHighlighted);
            view.disabledSprite = Controls::StyleSprite(UIStyle::kButtonDisabled);
            auto& tab = object.AddComponent<Menu::CarColor>();
            Engine::GameObject& swatch = K::Rect(object, "Swatch", kCentre, {-60.0f, 0.0f}, {80.0f, 80.0f});
            auto& swatchImage = swatch.AddComponent<Engine::UI::Image>();
            swatchImage.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            swatchImage.type = Engine::UI::Image::Type::Sliced;
            swatchImage.raycastTarget = false;
            tab.image = &swatchImage;
            // The tab's path is the variant's id and the colour joined by a slash, and the
            // swatch's colour is read from the material here, while the page is built.
            tab.Initalize(name + "/" + colour, Paint(colour));
            K::Label(object, "Name", colour, kCentre, {50.0f, 0.0f}, {140.0f, 80.0f}, 28.0f,
                     Engine::UI::TextAnchor::MiddleLeft);
        }
    }
    controller.tabGroup = &area.AddComponent<Quillfen::Input::TabGroup>();
}

// A page of tabs in one column with a swatch of colour and a label each.
Engine::GameObject& ColumnTabs(Engine::GameObject& page, const std::string& prefix, const std::string_view* ids,
                               std::size_t count, Engine::Color (*colour)(std::string_view)) {
    // Returns the area without a tab group, so the caller adds the group after these tabs. The
    // colour function may be null, which means the ids have no colour of their own to show.
    Engine::GameObject& area = TabArea(page);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string id(ids[i]);
        // Tabs are 96 high and 112 apart, from 230 downwards. The fifth is centred at -218 and
        // ends at -266, still inside the area's lower edge of -300; a sixth would fall outside.
        // The object is named after the id, and its built-in caption stays empty because a
        // numbered label is added below.
        auto& tab = K::Tab(area, id, "", {0.0f, 230.0f - static_cast<float>(i) * 112.0f}, {520.0f, 96.0f});
        Engine::GameObject& swatch = K::Rect(tab.gameObject(), "Swatch", {0.0f, 0.5f}, {70.0f, 0.0f}, {64.0f, 64.0f});
        auto& image = swatch.AddComponent<Engine::UI::Image>();
        // With a colour function the swatch is a circle in the material's colour; without one it
        // is a rounded square in the text colour.
        image.sprite = Controls::StyleSprite(colour ? UIStyle::kCircle : UIStyle::kRoundedSprite);
        image.color = colour ? colour(id) : K::kText;
        image.raycastTarget = false;
        // Numbered from 1 by place in the list, so reordering the ids changes which label a player
        // sees for an item.
        K::Label(tab.gameObject(), "Name", prefix + " " + std::to_string(i + 1), kCentre, {40.0f, 0.0f},
                 {360.0f, 80.0f}, 34.0f);
    }
    return area;
}

// The rims use the shared column of tabs, with RimPaint giving each swatch its colour.
void BuildRimPage(Engine::GameObject& root) {
    Engine::GameObject& page = GaragePage(root, "RimWheelPage", "VELG");
    auto& controller = page.AddComponent<Menu::CarRimsWheelController>();
    Engine::GameObject& area =
        ColumnTabs(page, "Velg", CarPaints::WheelColors.data(), CarPaints::WheelColors.size(), &RimPaint);
    controller.tabGroup = &area.AddComponent<Quillfen::Input::TabGroup>();
}

void BuildStripPage(Engine::GameObject& root) {
    Engine::GameObject& page = GaragePage(root, "CarStripPage", "STRIP");
    auto& controller = page.AddComponent<Menu::CarStripController>();
    // The null colour function gives every stripe the same neutral swatch.
    Engine::GameObject& area =
        ColumnTabs(page, "Strip", CarPaints::Patterns.data(), CarPaints::Patterns.size(), nullptr);
    controller.tabGroup = &area.AddComponent<Quillfen::Input::TabGroup>();
    // The marker above the chosen tab lies among the tabs (a child of the group without a tab).
    Engine::GameObject& marker = K::Rect(area, "SelectedFrame", kCentre, {0.0f, 0.0f}, {520.0f, 10.0f});
    // The marker is a thin bar as wide as a tab. It takes no raycasts, so it cannot block the tab
    // it lies over.
    auto& bar = marker.AddComponent<Engine::UI::Image>();
    bar.color = K::kGold;
    bar.raycastTarget = false;
    // The controller gets the rectangle rather than the image, since the place is what has to
    // change with the choice.
    controller.selectedFrame = &Engine::UI::RectTransform::Of(marker);
}

// The one page without tabs: a hint and a text field, which is handed to the controller.
void BuildNumberPage(Engine::GameObject& root) {
    Engine::GameObject& page = GaragePage(root, "CarNumberPage", "PLAT NOMOR");
    auto& controller = page.AddComponent<Menu::CarNumberController>();
    K::Label(page, "Hint", "Ketik nomor untuk plat mobilmu.", kCentre, {0.0f, 140.0f}, {540.0f, 80.0f}, 32.0f,
             Engine::UI::TextAnchor::MiddleCenter)
        .color = K::kMuted;
    Engine::UI::InputField& field = Controls::CreateInputField(page, "Nomor plat", "PlateInput");
    // The field is created without a place or size, so its rectangle is anchored and sized here,
    // below the hint.
    auto& rect = Engine::UI::RectTransform::Of(field.gameObject());
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSizeDelta({440.0f, 96.0f});
    rect.SetAnchoredPosition({0.0f, 30.0f});
    field.characterLimit = 12;
    controller.numberInput = &field;
}

// The stage the preview car stands on, far from everything, drawn only by its own camera.
// The stage's objects, built under its own root.
struct PreviewStage {
    Engine::GameObject* pivot = nullptr;    // turned by the turntable
    Engine::GameObject* display = nullptr;  // the previews stand under it
    Engine::Camera* camera = nullptr;
};

// Fills the stage's root and reports the parts that others need. The car display and the floor
// hang from the turntable and turn together; the camera and the light hang from the stage itself
// and stay still, so the shading moves over the car as it turns.
void BuildStageObjects(Engine::GameObject& stage, PreviewStage& made) {
    stage.SetLayer(GarageTemplate::kPreviewLayer);
    stage.transform().SetPosition(GarageTemplate::kStagePosition);
    // Creates an object under a parent and puts it on the preview layer. The camera's mask admits
    // that layer alone, so an object made here without this helper has to set its layer itself or
    // it will not be drawn.
    auto child = [&](const std::string& name, Engine::GameObject& parent) -> Engine::GameObject& {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
        object.SetLayer(GarageTemplate::kPreviewLayer);
        return object;
    };
    Engine::GameObject& pivot = child("Turntable", stage);
    pivot.transform().SetLocalEulerAngles({0.0f, GarageTemplate::kStartYaw, 0.0f});
    Engine::GameObject& display = child("CarDisplay", pivot);
    Engine::GameObject& floor = child("Floor", pivot);
    // Half of the 1.2 thickness, so that a cylinder centred on its origin has its top at height 0,
    // level with the car display.
    floor.transform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    floor.AddComponent<Engine::MeshFilter>(Engine::MeshFactory::Cylinder(19.0f, 1.2f, 48));
    floor.AddComponent<Engine::MeshRenderer>(
        std::vector<std::shared_ptr<Engine::Material>>{Engine::Material::Create("GarageFloor", {0.16f, 0.19f, 0.25f})});

    Engine::GameObject& cameraObject = child("PreviewCamera", stage);
    cameraObject.transform().SetLocalPosition(GarageTemplate::kCameraOffset);
    // Aims at a point 4 m above the turntable's centre. From the offset (0, 17, -46) the direction
    // is (0, -13, 46), a look down of about 16 degrees from some 48 m away. Changing the offset
    // keeps the aim on the car.
    cameraObject.transform().SetLocalRotation(Engine::Quaternion::LookRotation(
        (Engine::Vector3{0.0f, 4.0f, 0.0f} - GarageTemplate::kCameraOffset).Normalized()));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = GarageTemplate::kCameraFieldOfView;
    // A plain colour behind the car, so the panel does not depend on a sky or on what other
    // cameras have drawn.
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.16f, 0.2f, 0.28f};
    camera.cullingMask = Core::GameLayers::Mask(GarageTemplate::kPreviewLayer);
    camera.depth = 10.0f;

    Engine::GameObject& sun = child("PreviewLight", stage);
    sun.transform().SetLocalEulerAngles({40.0f, -30.0f, 0.0f});
    sun.AddComponent<Engine::Light>().intensity = 1.1f;
    // Filled last, when all three objects exist. These are plain pointers, valid as long as the
    // stage lives.
    made = {&pivot, &display, &camera};
}

// The stage the preview car stands on, far from everything, drawn only by its own camera. It is a
// scene object of its own, owned by the garage.
Engine::Camera& BuildPreviewStage(Menu::ModificationController& garage, Menu::PreviewCarController& turntable) {
    PreviewStage made;
    // The builder writes to the local result by reference, so it has to run inside this call: the
    // pointers are read immediately afterwards, and the camera is dereferenced on return.
    Engine::GameObject& stage = Engine::Instantiate(Engine::ObjectTemplate{
        "GaragePreviewStage", [&made](Engine::GameObject& root) { BuildStageObjects(root, made); }});
    // Made while the garage itself is built, it would otherwise wait for a wake that only the
    // garage's own tree gets.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (runtime.BuildingSuspended()) runtime.WakeObject(stage);
    // The two controllers get different levels of the stage: the garage the display under which
    // cars are placed, the turntable the pivot above it. Turning the pivot therefore turns
    // whatever car stands there, and swapping cars leaves the angle alone.
    garage.carDisplayParent = made.display;
    garage.previewStage = &stage;
    turntable.cameraPreview = made.pivot;
    return *made.camera;
}

// Assembles the whole screen under the given root. The garage controller comes early because the
// tab group and the preview stage are both stored in it further down.
void Build(Engine::GameObject& root) {
    K::MenuRoot(root, GarageTemplate::kSortingOrder);
    Engine::GameObject& backdrop = K::Rect(root, "Backdrop", kCentre, {}, {});
    // Stretching replaces the empty size given on creation, so the backdrop covers the whole
    // canvas.
    Engine::UI::RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Engine::UI::Image>().color = K::kBackdrop;
    auto& garage = root.AddComponent<Menu::ModificationController>();

    Engine::GameObject& tabs = K::Rect(root, "Tabs", kCentre, {0.0f, 340.0f}, {1800.0f, 100.0f});
    const char* labels[][2] = {{"carmodel", "MOBIL"},
                               {"carcolor", "WARNA"},
                               {"rimwheel", "VELG"},
                               {"carstrip", "STRIP"},
                               {"carnumber", "PLAT"}};
    // Centres at -660, -330, 0, 330 and 660: i - 2 puts the third tab in the middle, and 310 wide
    // tabs leave 20 between them. The loop's 5, the offset 2 and the label list have to change
    // together. The tabs stand in the same order as the pages built below.
    for (int i = 0; i < 5; ++i) K::Tab(tabs, labels[i][0], labels[i][1], {(i - 2) * 330.0f, 0.0f}, {310.0f, 88.0f});
    garage.tabGroup = &tabs.AddComponent<Quillfen::Input::TabGroup>();

    Engine::GameObject& preview = K::Window(root, "Preview", kPreviewAt, kPreviewSize, "");
    Engine::GameObject& heading = K::Rect(preview, "Heading", {0.0f, 1.0f}, {300.0f, -50.0f}, {520.0f, 70.0f});
    auto& headingText = heading.AddComponent<Engine::UI::Text>();
    headingText.fontSize = 44.0f;
    headingText.color = K::kGold;
    headingText.raycastTarget = false;
    heading.AddComponent<Menu::SelectCarWidget>().text = &headingText;
    // The car shows here; a drag across it turns the turntable.
    Engine::GameObject& view = K::Rect(preview, "CarView", kCentre, {0.0f, -30.0f}, {1080.0f, 640.0f});
    // Fully transparent: it draws nothing, but gives the button an area that can catch the drag.
    view.AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& slide = view.AddComponent<Quillfen::Input::Button>();
    auto& turntable = view.AddComponent<Menu::PreviewCarController>();
    turntable.slideBtn = &slide;
    // The preview stage's camera draws into the rectangle, and only there.
    Engine::GameObject& viewport = K::Rect(view, "CarViewport", kCentre, {}, {1080.0f, 640.0f});
    auto& picture = viewport.AddComponent<Engine::UI::CameraViewport>();
    // The viewport covers the drag area completely, so it must let raycasts through or the
    // turntable would not get the drag.
    picture.raycastTarget = false;
    // Builds the stage at this point because both controllers it fills now exist; the viewport
    // keeps the returned camera by address.
    picture.SetCamera(&BuildPreviewStage(garage, turntable));
    K::Label(preview, "DragHint", "Geser untuk memutar mobil", {0.5f, 0.0f}, {0.0f, 40.0f}, {800.0f, 50.0f}, 28.0f,
             Engine::UI::TextAnchor::MiddleCenter)
        .color = K::kMuted;

    BuildModelPage(root);
    BuildColorPage(root);
    BuildRimPage(root);
    BuildStripPage(root);
    BuildNumberPage(root);
}

}  // namespace

// Pairs the root's name with the builder; no object is made until the template is instantiated.
Engine::ObjectTemplate GarageTemplate::Make() { return {"kustomisasiCanvas", Build}; }

// Registers the logos as well, so a caller needs this one call for the garage. The template's key
// ends in the same name as the root that Make gives it.
void GarageTemplate::Register(Engine::ResourceRegistry& resources) {
    CarLogos::Register(resources);
    resources.Register<Engine::ObjectTemplate>(Engine::ResourceRegistry::Join("menu/kustomisasi", "kustomisasiCanvas"),
                                               std::make_shared<Engine::ObjectTemplate>(Make()));
}

}  // namespace Zorvik::Content
