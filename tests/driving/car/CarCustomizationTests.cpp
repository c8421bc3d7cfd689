// The stored modification on a car model: paints with their fallback, rims and stripes without
// one, the number plate; and the variant names and the model loader.
#include <gtest/gtest.h>

#include <string>

#include "content/car/CarContent.h"
#include "driving/car/CarCustomization.h"
#include "driving/car/CarData.h"
#include "driving/car/CarModel3D.h"
#include "driving/car/CarModelComponent.h"
#include "driving/car/CarPath.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Car {
namespace {

using LocalData::PersistentLocalData;

// Fixture whose tests write choices to the stored record, build a model with Model and then read
// the paints off its slots. The record outlives a single model, so it is cleared on both sides of
// a test; a colour saved by one test would otherwise show up as the next one's default. The
// content has to be registered before Model can load a template.
class CustomizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        PersistentLocalData::ClearData();
        Content::CarContent::Register(runtime->Resources());
    }
    void TearDown() override { PersistentLocalData::ClearData(); }

    // The variant's model with the stored record applied.
    CarCustomization& Model(CarId variant) {
        // SetCar takes no arguments, so the record must be complete before it runs. The checks are
        // EXPECT because the fatal ASSERT form returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(PersistentLocalData::SetModel(variant).Ok());
        const auto modelTemplate = runtime->Resources().Load<Engine::ObjectTemplate>(CarPath::Modification::CarModel,
                                                                                     CarData::IdName(variant));
        EXPECT_TRUE(modelTemplate);
        auto& look = *Engine::Instantiate(*modelTemplate).GetComponent<CarCustomization>();
        look.SetCar();
        return look;
    }

    static std::string NameOf(const std::shared_ptr<Engine::Material>& material) {
        return material ? material->Name() : std::string("(none)");
    }
    // What the slot holds: the paint itself, not the renderer's copy of it.
    static std::string SlotName(const CarRendererMaterial& slot) {
        // The lookup uses at(), so an index outside the list throws and fails the test instead of
        // reading past the end. A negative idx becomes a huge size_t and ends the same way.
        const auto& materials = slot.renderer->GetSharedMaterials();
        return NameOf(materials.at(static_cast<std::size_t>(slot.idx)));
    }
    // Tells two kinds of bareness apart: "(no material)" when the slot yields no material at all,
    // "(none)" when the material is there but carries no main texture.
    static std::string StripeTexture(const CarCustomization& look) {
        const auto material = look.decalsBody.GetMaterial();
        if (!material) return "(no material)";
        const auto texture = material->GetTexture(CarCustomization::kMainTexture);
        return texture ? texture->Name() : std::string("(none)");
    }

    Engine::Testing::TestRuntime runtime;
};

struct DefaultCase {
    CarId variant;
    const char* paint;
};

class DefaultLookTest : public CustomizationTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultLookTest, ANewPlayersCarWearsTheVariantsColourRim1AndStripes1) {
    CarCustomization& look = Model(GetParam().variant);
    // An empty list would let the loop below pass without comparing anything, so its size is
    // checked first.
    ASSERT_FALSE(look.body.empty());
    for (const CarRendererMaterial& slot : look.body) EXPECT_EQ(SlotName(slot), GetParam().paint);
    ASSERT_EQ(look.wheels.size(), 4u);
    for (const CarRendererMaterial& slot : look.wheels) EXPECT_EQ(SlotName(slot), "MAT_Wheel1");
    EXPECT_EQ(StripeTexture(look), "T_Decals1");
    ASSERT_EQ(look.numberTexts.size(), 2u);
    for (const auto& plate : look.numberTexts) EXPECT_EQ(plate->Text(), "");
}

// QuenTovanel is the case that differs: with white for all three, a fixed default paint would pass
// as well as one chosen by variant.
INSTANTIATE_TEST_SUITE_P(EveryVariant, DefaultLookTest,
                         ::testing::Values(DefaultCase{CarId::QuenXR, "MAT_White"},
                                           DefaultCase{CarId::QuenLumo, "MAT_White"},
                                           DefaultCase{CarId::QuenTovanel, "MAT_Orange"}));

TEST_F(CustomizationTest, TheStoredChoicesAreApplied) {
    // The record holds short names and the assets carry a prefix: "Red" becomes MAT_Red, "Wheel3"
    // MAT_Wheel3 and "Decals4" T_Decals4.
    ASSERT_TRUE(PersistentLocalData::SetBodyColor("Red").Ok());
    ASSERT_TRUE(PersistentLocalData::SetWheel("Wheel3").Ok());
    ASSERT_TRUE(PersistentLocalData::SetPattern("Decals4").Ok());
    ASSERT_TRUE(PersistentLocalData::SetNumber("B 1945 RI").Ok());
    // Model stores the variant after the choices above, so the checks below also show that
    // SetModel leaves them in place.
    CarCustomization& look = Model(CarId::QuenLumo);
    for (const CarRendererMaterial& slot : look.body) EXPECT_EQ(SlotName(slot), "MAT_Red");
    for (const CarRendererMaterial& slot : look.wheels) EXPECT_EQ(SlotName(slot), "MAT_Wheel3");
    EXPECT_EQ(StripeTexture(look), "T_Decals4");
    for (const auto& plate : look.numberTexts) EXPECT_EQ(plate->Text(), "B 1945 RI");
}

TEST_F(CustomizationTest, AnUnknownBodyColourFallsBackToTheVariantsOwn) {
    // The store accepts a colour that has no paint, so the fallback happens when the look is
    // applied and not when it is saved.
    ASSERT_TRUE(PersistentLocalData::SetBodyColor("Purple").Ok());
    CarCustomization& look = Model(CarId::QuenTovanel);
    for (const CarRendererMaterial& slot : look.body) EXPECT_EQ(SlotName(slot), "MAT_Orange");
}

TEST_F(CustomizationTest, AMissingRimOrStripeLeavesItsSlotBare) {
    ASSERT_TRUE(PersistentLocalData::SetWheel("Wheel9").Ok());
    ASSERT_TRUE(PersistentLocalData::SetPattern("").Ok());
    CarCustomization& look = Model(CarId::QuenXR);
    for (const CarRendererMaterial& slot : look.wheels) {
        // Bare means an empty entry, not a shorter list: SlotName would throw if the entry had
        // been removed.
        EXPECT_EQ(SlotName(slot), "(none)");
        EXPECT_EQ(NameOf(slot.renderer->GetSharedMaterials()[0]), "Tyre (Instance)");  // the tyre keeps its paint
    }
    // The stripes lose their texture but keep their material; a missing material would read "(no
    // material)".
    EXPECT_EQ(StripeTexture(look), "(none)");
    for (const CarRendererMaterial& slot : look.body) EXPECT_EQ(SlotName(slot), "MAT_White");

    // Applying again once they exist fills them.
    ASSERT_TRUE(PersistentLocalData::SetWheel("Wheel2").Ok());
    ASSERT_TRUE(PersistentLocalData::SetPattern("Decals2").Ok());
    // The same model is dressed again without a reload. This works because a slot is found by
    // renderer and index, which stay valid while its material is empty.
    look.SetCar();
    for (const CarRendererMaterial& slot : look.wheels) EXPECT_EQ(SlotName(slot), "MAT_Wheel2");
    EXPECT_EQ(StripeTexture(look), "T_Decals2");
}

TEST_F(CustomizationTest, SlotsWithoutARendererOrOutOfRangeAreSkipped) {
    CarCustomization& look = Model(CarId::QuenXR);
    // Three broken slots: stripes without a renderer, a wheel slot with a real renderer but index
    // 7, and a default-built body slot. SetCar has to pass over them without failing.
    look.decalsBody = {};
    look.wheels.push_back({look.wheels.front().renderer, 7});
    look.body.push_back({});
    look.SetCar();
    // GetMaterial answers null for both kinds of broken slot. SlotName cannot be used here, since
    // it dereferences the renderer and throws on the index.
    EXPECT_EQ(look.decalsBody.GetMaterial(), nullptr);
    EXPECT_EQ(look.wheels.back().GetMaterial(), nullptr);
    EXPECT_EQ(look.body.back().GetMaterial(), nullptr);
}

TEST_F(CustomizationTest, TheModelNamesItsWheelsExhaustAndRearLight) {
    CarCustomization& look = Model(CarId::QuenXR);
    auto* parts = look.GetComponent<CarModelComponent>();
    ASSERT_NE(parts, nullptr);
    EXPECT_NE(parts->FrontLeftWheelTransform(), nullptr);
    EXPECT_NE(parts->RearRightWheelTransform(), nullptr);
    // In the model's own space left is negative x and forward is positive z, so swapped wheels
    // would fail one of these two checks.
    EXPECT_LT(parts->FrontLeftWheelTransform()->LocalPosition().x, 0.0f);
    EXPECT_GT(parts->FrontLeftWheelTransform()->LocalPosition().z, parts->RearLeftWheelTransform()->LocalPosition().z);
    ASSERT_TRUE(parts->rearLight);
    // Off comes first and on second, so neither check can rest on a light that ignores the call.
    parts->ToggleRearLight(false);
    EXPECT_FALSE(parts->rearLight->ActiveSelf());
    parts->ToggleRearLight(true);
    EXPECT_TRUE(parts->rearLight->ActiveSelf());
    EXPECT_FALSE(parts->exhausts.empty());
}

// ---- Variant data ----

TEST(CarData, VariantsHaveTheirDisplayNames) {
    EXPECT_EQ(CarData(CarId::QuenXR).CarName(), "Quen XR");
    EXPECT_EQ(CarData(CarId::QuenLumo).CarName(), "Quen Lumo");
    EXPECT_EQ(CarData(CarId::QuenTovanel).CarName(), "Quen Tovanel");
    EXPECT_EQ(CarData(static_cast<CarId>(3)).CarName(), "");
    EXPECT_EQ(CarData(CarId::QuenLumo).CarID(), CarId::QuenLumo);
    EXPECT_EQ(CarData::IdName(CarId::QuenTovanel), "QuenTovanel");
    EXPECT_EQ(CarData::IdName(static_cast<CarId>(-1)), "");
}

// These strings are part of the resource lookup, and some differ from their constant's name:
// CarWheelMaterial holds "CarWheelsMaterial" and CarTripTexture holds "CarDecalsTexture". Changing
// a string means moving the resources registered under it.
TEST(CarPath, ResourceFolders) {
    EXPECT_EQ(CarPath::CarCore, "Core/Car");
    EXPECT_EQ(CarPath::Modification::CarModel, "Modification/CarModel");
    EXPECT_EQ(CarPath::Modification::CarBodyMaterial, "Modification/CarBodyMaterial");
    EXPECT_EQ(CarPath::Modification::CarWheelMaterial, "Modification/CarWheelsMaterial");
    EXPECT_EQ(CarPath::Modification::CarTripTexture, "Modification/CarDecalsTexture");
}

TEST_F(CustomizationTest, TheModelLoaderCopiesTheCarAndLoadsByVariant) {
    const CarData lumo(CarId::QuenLumo);
    CarModel3D loader(std::string(CarPath::Modification::CarModel), lumo);
    EXPECT_EQ(loader.CarID, CarId::QuenLumo);
    EXPECT_EQ(loader.CarName, "Quen Lumo");
    // Loading also changes the loader: its CarID goes from the QuenLumo it was built with to the
    // variant asked for.
    const auto tovanel = loader.CarModelObj(CarId::QuenTovanel);
    ASSERT_TRUE(tovanel);
    EXPECT_EQ(tovanel->name, "QuenTovanel");
    EXPECT_EQ(loader.CarID, CarId::QuenTovanel);
    // An unknown folder gives an empty result, which the caller has to check before using it.
    CarModel3D nowhere("Modification/Nothing", lumo);
    EXPECT_FALSE(nowhere.CarModelObj(CarId::QuenXR));
}

}  // namespace
}  // namespace Zorvik::Car
