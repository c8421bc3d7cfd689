// The garage opened through the menu manager and played with pointer presses, typing and drags:
// what it stores, what the preview shows, and what the driving scene's car then wears.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/car/CarContent.h"
#include "content/car/CarTemplate.h"
#include "content/screens/garage/GarageTemplate.h"
#include "driving/car/CarCustomization.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/input/TabGroup.h"
#include "localdata/PersistentLocalData.h"
#include "screens/garage/CarColorController.h"
#include "screens/garage/CarModelController.h"
#include "screens/garage/CarNumberController.h"
#include "screens/garage/CarRimsWheelController.h"
#include "screens/garage/CarStripController.h"
#include "screens/garage/ModificationController.h"
#include "screens/garage/PreviewCarController.h"
#include "screens/garage/TabButtonQuenView.h"
#include "tests/screens/ScreenDriver.h"

namespace Zorvik::ScreenTests {
namespace {

using Quillfen::Menu::MenuManager;
using Store = LocalData::PersistentLocalData;

// Gives each test its own driver and a freshly loaded record. Open, or another Show of a garage
// page, has to come before the helpers below, because they go through the controller instance that
// exists only then. ClearData drops the loaded record, so the next read comes from what was saved;
// the tests use it to tell a stored choice from one merely held in memory.
class Garage : public ::testing::Test {
protected:
    // Member d is constructed before this body runs, so its resources are there to register the
    // car and garage content with.
    Garage() {
        Store::ClearData();
        Content::CarContent::Register(d.rt->Resources());
        Content::GarageTemplate::Register(d.rt->Resources());
    }
    // This body runs before d is destroyed, so the record is dropped while the runtime still
    // exists.
    ~Garage() override { Store::ClearData(); }

    // The lobby with the garage open on its default page, its start step done.
    void Open() {
        d.AddMenuManager();
        d.Show("kustomisasi");
    }
    Menu::ModificationController& Menu() { return *Menu::ModificationController::instance(); }
    template <class Page>
    Page& PageOf(const std::string& path) {
        // Page must be the real type of the page at path, since a pointer cast to the wrong type
        // gives null.
        return *dynamic_cast<Page*>(Menu().FindPage(path));
    }
    Engine::GameObject& Named(const std::string& name) {
        Engine::GameObject* found = ScreenDriver::Find(Menu().gameObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Page tabs are named after the last part of the page path, so "carcolor" opens
    // kustomisasi/carcolor. Colour tabs replace the slash of their path instead: QuenXR/Blue is
    // the object Tab_QuenXR_Blue.
    void Tab(const std::string& page) { d.Press(Named("Tab_" + page)); }
    void Variant(const std::string& name) {
        // The variant buttons sit on the model page, so that page is opened first. It stays open
        // afterwards, and callers that need another page must switch to it themselves.
        Tab("carmodel");
        d.Press(Named("Tab_" + name));
    }
    std::string SelectedColour() {
        auto* tab = PageOf<Menu::CarColorController>("kustomisasi/carcolor").tabGroup->SelectedTab();
        // No selection becomes an empty string, so a comparison fails with readable text.
        return tab ? tab->Path() : std::string();
    }
    std::vector<std::string> ShownColourTabs() {
        std::vector<std::string> shown;
        for (const auto& tab : PageOf<Menu::CarColorController>("kustomisasi/carcolor").tabGroup->TabButtons()) {
            // The group also holds tabs that are not on show, so only active ones count. Call this
            // with the colour page open, as activity in the hierarchy depends on the parents too.
            if (tab->gameObject().ActiveInHierarchy()) shown.push_back(tab->Path());
        }
        return shown;
    }
    // The resource a slot's material was made from (renderers hold their own instances).
    static std::string Source(const Car::CarRendererMaterial& slot) {
        auto material = slot.GetMaterial();
        std::string name = material ? material->Name() : std::string();
        const std::string instance = " (Instance)";
        // Cuts one suffix of 11 characters: "MAT_Red (Instance)" has 18 and becomes the 7 of
        // "MAT_Red". A name that is nothing but the suffix is left as it is.
        if (name.size() > instance.size() && name.ends_with(instance)) name.resize(name.size() - instance.size());
        return name;
    }
    static std::string BodyMaterial(const Car::CarCustomization& car) {
        // The first body renderer stands for the whole body; a car without any gives an empty
        // string.
        return car.body.empty() ? std::string() : Source(car.body.front());
    }
    static Engine::Vector3 PivotEuler(Menu::ModificationController& garage) {
        // The turning pivot is one level above the object that holds the previews, so all variants
        // share one rotation.
        return garage.carDisplayParent->transform().Parent()->LocalEulerAngles();
    }

    ScreenDriver d;
};

// Does without the fixture because the colour has to be saved before the garage opens, and each
// case needs a runtime of its own for a true first visit.
TEST(GarageFirstVisit, TheColourPageSelectsTheStoredOrTheFirstColourAndStoresIt) {
    struct Case {
        const char* stored;    // body colour in the file before the garage opens
        const char* expected;  // tab selected on the first visit, whose colour is then stored
    };
    // An empty record and a colour without a tab, such as Purple, both fall back to the first tab,
    // White; Red has a tab and is kept.
    for (const Case& c : {Case{"", "QuenXR/White"}, Case{"Red", "QuenXR/Red"}, Case{"Purple", "QuenXR/White"}}) {
        SCOPED_TRACE(c.stored);
        ScreenDriver d;
        Store::ClearData();
        ASSERT_TRUE(Store::SetBodyColor(c.stored).Ok());
        Content::CarContent::Register(d.rt->Resources());
        Content::GarageTemplate::Register(d.rt->Resources());
        d.AddMenuManager();
        d.Show("kustomisasi/carcolor");
        auto& garage = *Menu::ModificationController::instance();
        auto& colours = *dynamic_cast<Menu::CarColorController*>(garage.FindPage("kustomisasi/carcolor"));
        ASSERT_NE(colours.tabGroup->SelectedTab(), nullptr);
        EXPECT_EQ(colours.tabGroup->SelectedTab()->Path(), c.expected);
        Store::ClearData();
        // The record holds the bare colour while tab paths carry the variant, so "White" is
        // compared as "QuenXR/White".
        EXPECT_EQ("QuenXR/" + Store::Modification().bodyColor, c.expected);
        Store::ClearData();
    }
}

TEST_F(Garage, EachVariantShowsItsOwnColoursAndGetsItsLastChoiceBack) {
    Open();
    Tab("carcolor");
    EXPECT_EQ(ShownColourTabs().size(), 8u);
    EXPECT_EQ(ShownColourTabs().front(), "QuenXR/White");
    d.Press(Named("Tab_QuenXR_Blue"));
    EXPECT_EQ(Store::Modification().bodyColor, "Blue");

    // A first visit of the second variant takes the stored colour over.
    Variant("QuenLumo");
    EXPECT_EQ(Store::Modification().model, CarId::QuenLumo);
    Tab("carcolor");
    const auto shown = ShownColourTabs();
    ASSERT_EQ(shown.size(), 8u);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& path : shown) EXPECT_EQ(path.rfind("QuenLumo/", 0), 0u) << path;
    EXPECT_EQ(SelectedColour(), "QuenLumo/Blue");
    // This leaves Green in the one stored body colour, so the Blue expected below can only come
    // from a choice remembered per variant.
    d.Press(Named("Tab_QuenLumo_Green"));

    // Back on the first variant its own last choice is selected and stored again.
    Variant("QuenXR");
    Tab("carcolor");
    EXPECT_EQ(SelectedColour(), "QuenXR/Blue");
    Store::ClearData();
    EXPECT_EQ(Store::Modification().bodyColor, "Blue");
    EXPECT_EQ(Store::Modification().model, CarId::QuenXR);
}

TEST_F(Garage, APlateIsStoredAsAWholeNumberOfAtLeastTwoDigits) {
    Open();
    Tab("carnumber");
    auto& plate = PageOf<Menu::CarNumberController>("kustomisasi/carnumber");
    Engine::UI::InputField& field = *plate.numberInput;
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Padding counts digits, not the sign, so -5 becomes -05. Text that is no number gives 00, and
    // so does 99999999999, which is beyond the 32-bit maximum of 2147483647. Empty input stays
    // empty and is not turned into 00.
    for (const Case& c : {Case{"7", "07"}, Case{"123", "123"}, Case{"-5", "-05"}, Case{"abc", "00"}, Case{"", ""},
                          Case{"99999999999", "00"}}) {
        SCOPED_TRACE(c.typed);
        // No case expects 42, so a case that stored nothing would fail rather than pass on the
        // previous result.
        ASSERT_TRUE(Store::SetNumber("42").Ok());
        d.Press(field.gameObject());  // focus; the whole text is selected
        ASSERT_TRUE(field.IsFocused());
        // One Backspace is enough because the whole text is selected. The empty case depends on
        // it, as nothing is typed over the selection there.
        d.Key(Engine::KeyCode::Backspace);
        if (*c.typed) d.Type(c.typed);
        d.Key(Engine::KeyCode::Return);
        EXPECT_FALSE(field.IsFocused());
        Store::ClearData();
        EXPECT_EQ(Store::Modification().plateNumber, c.stored);
        EXPECT_EQ(Menu().carPreview->numberTexts.front()->Text(), c.stored);
    }
}

TEST_F(Garage, AVariantSeenBeforeGetsItsHiddenPreviewBack) {
    Open();
    Engine::Transform& parent = Menu().carDisplayParent->transform();
    ASSERT_EQ(parent.ChildCount(), 1u);
    // The raw pointer is kept to compare identity later: the same object has to come back, not an
    // equal copy.
    Engine::GameObject* first = Menu().spawnedCarCached[CarId::QuenXR].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().LocalScale().x, Menu::ModificationController::kPreviewScale);

    Variant("QuenTovanel");
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_FALSE(first->ActiveSelf());
    // The new variant's own default paint (orange) while no colour is stored.
    EXPECT_EQ(BodyMaterial(*Menu().carPreview), "MAT_Orange");

    Variant("QuenXR");
    // Still two children: returning reactivates the cached preview, where building it again would
    // make three.
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(Menu().spawnedCarCached[CarId::QuenXR].Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(Menu().spawnedCarCached[CarId::QuenTovanel]->ActiveSelf());
}

TEST_F(Garage, TheTurntableTurnsEightDegreesASecondAloneAndFollowsADrag) {
    Open();
    // The stage's own camera draws into the garage's rectangle only.
    auto* view = Named("CarViewport").GetComponent<Engine::UI::CameraViewport>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetCamera(), nullptr);
    EXPECT_TRUE(view->GetCamera()->IsActiveAndEnabled());
    EXPECT_TRUE(view->GetCamera()->layeredInOverlay);
    const float before = PivotEuler(Menu()).y;
    d.rt.Seconds(1.0f, ScreenDriver::kFrame);
    // Adding 360 before fmod handles the wrap past a full turn: from 356 to 4 degrees gives 4 -
    // 356 + 360 = 8.
    EXPECT_NEAR(std::fmod(PivotEuler(Menu()).y - before + 360.0f, 360.0f), 8.0f, 0.05f);
    EXPECT_NEAR(PivotEuler(Menu()).x, 0.0f, 1e-3f);

    const Engine::Vector2 at = ScreenDriver::CentreOf(Named("CarView"));
    d.Down(at);
    // Read after the press, so the turntable's own turning up to then is not counted into the
    // drag's 100 * 0.2 = 20 degrees.
    const float held = PivotEuler(Menu()).y;
    d.MoveTo(at + Engine::Vector2{100.0f, 0.0f});
    EXPECT_NEAR(std::fmod(PivotEuler(Menu()).y - held + 360.0f, 360.0f), 20.0f, 0.05f);  // 0.2 degrees per px
    d.Up(at + Engine::Vector2{100.0f, 0.0f});
    EXPECT_FALSE(Named("CarView").GetComponent<Menu::PreviewCarController>()->isTouched);
}

TEST_F(Garage, TheTabLookHasSelectedOverDisabledOverPressed) {
    Engine::GameObject& object = Engine::GameObject::Create("tab");
    auto& image = object.AddComponent<Engine::UI::Image>();
    auto& arrow = Engine::GameObject::Create("arrow").AddComponent<Engine::UI::Image>();
    auto& view = object.AddComponent<Quillfen::Input::TabButtonQuenView>();
    // Sprites are compared by pointer below, so each state gets a separate object; the name only
    // tells them apart when debugging.
    auto sprite = [](const char* name) {
        auto made = std::make_shared<Engine::UI::Sprite>();
        made->name = name;
        return made;
    };
    view.image = &image;
    view.arrow = &arrow;
    view.normalSprite = sprite("normal");
    view.pressedSprite = sprite("pressed");
    view.selectedSprite = sprite("selected");
    view.disabledSprite = sprite("disabled");
    view.arrowNormalSprite = sprite("arrow");
    view.arrowSelectedSprite = sprite("arrow selected");
    struct Case {
        bool selected, active, pressed;
        std::shared_ptr<const Engine::UI::Sprite> main, marker;
    };
    // The rows pit the flags against each other: selected wins even when inactive and pressed, and
    // inactive wins over pressed. The arrow depends on selected alone.
    for (const Case& c : {Case{true, false, true, view.selectedSprite, view.arrowSelectedSprite},
                          Case{true, true, false, view.selectedSprite, view.arrowSelectedSprite},
                          Case{false, false, true, view.disabledSprite, view.arrowNormalSprite},
                          Case{false, true, true, view.pressedSprite, view.arrowNormalSprite},
                          Case{false, true, false, view.normalSprite, view.arrowNormalSprite}}) {
        view.SetView(c.selected, c.active, c.pressed);
        EXPECT_EQ(image.sprite, c.main) << c.selected << c.active << c.pressed;
        EXPECT_EQ(arrow.sprite, c.marker) << c.selected << c.active << c.pressed;
    }
}

TEST_F(Garage, TheHeadingFollowsThePage) {
    Open();
    // The heading lies outside the pages and is the same object throughout, so one lookup serves
    // all three checks.
    Engine::UI::Text& heading = *Named("Heading").GetComponent<Engine::UI::Text>();
    EXPECT_EQ(heading.GetText(), "Pilih Mobil");
    Tab("carcolor");
    EXPECT_EQ(heading.GetText(), "Pilih Warna");
    Tab("rimwheel");
    EXPECT_EQ(heading.GetText(), "Not Implemented");
}

TEST_F(Garage, EveryChoiceIsOnThePreviewAtOnceAndOnTheCarOfTheNextRun) {
    Open();
    Variant("QuenLumo");
    Tab("carcolor");
    d.Press(Named("Tab_QuenLumo_Red"));
    EXPECT_EQ(BodyMaterial(*Menu().carPreview), "MAT_Red");
    Tab("rimwheel");
    d.Press(Named("Tab_Wheel3"));
    EXPECT_EQ(Source(Menu().carPreview->wheels.front()), "MAT_Wheel3");
    Tab("carstrip");
    d.Press(Named("Tab_Decals4"));
    auto& strips = PageOf<Menu::CarStripController>("kustomisasi/carstrip");
    // The frame's centre belongs 8 above the tab's anchored y plus half its height: a tab at y
    // -100 and 60 high would put it at -100 + 8 + 30 = -62.
    const auto& tabRect = Engine::UI::RectTransform::Of(Named("Tab_Decals4"));
    EXPECT_FLOAT_EQ(strips.selectedFrame->AnchoredPosition().y,
                    tabRect.AnchoredPosition().y + 8.0f + tabRect.SizeDelta().y * 0.5f);
    // Stripes are told apart by the texture on the decal material, whereas paint and rims are told
    // apart by the material's name.
    EXPECT_EQ(Menu().carPreview->decalsBody.GetMaterial()->mainTexture->Name(), "T_Decals4");
    Tab("carnumber");
    d.Press(PageOf<Menu::CarNumberController>("kustomisasi/carnumber").numberInput->gameObject());
    d.Type("17");
    // Return commits the number, as in the plate test; 17 already has two digits and is stored
    // unpadded.
    d.Key(Engine::KeyCode::Return);

    // The driving scene's car, made from the stored record after a fresh load.
    Store::ClearData();
    // Nothing is passed from the garage, so paint, rims, stripe and number can reach this car only
    // through the stored record.
    Engine::GameObject& car = Engine::Instantiate(Content::CarTemplate::Stored());
    d.rt.Step(ScreenDriver::kFrame);
    auto* look = car.GetComponentInChildren<Car::CarCustomization>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(BodyMaterial(*look), "MAT_Red");
    EXPECT_EQ(Source(look->wheels.front()), "MAT_Wheel3");
    EXPECT_EQ(look->decalsBody.GetMaterial()->mainTexture->Name(), "T_Decals4");
    EXPECT_EQ(look->numberTexts.front()->Text(), "17");
    EXPECT_EQ(Store::Modification().model, CarId::QuenLumo);

    // Opening the rims and stripes again selects what is stored.
    Tab("rimwheel");
    // Rim paths carry no variant prefix, unlike colour paths such as QuenLumo/Red.
    EXPECT_EQ(PageOf<Menu::CarRimsWheelController>("kustomisasi/rimwheel").tabGroup->SelectedTab()->Path(), "Wheel3");
}

}  // namespace
}  // namespace Zorvik::ScreenTests
