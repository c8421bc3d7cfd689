// The garage's choices on the drawn car: the car model of every variant built for real, the
// stored paint, stripes and rims applied, and its pixels read back from a window (a virtual X
// display with Mesa's software renderer under the test suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/car/CarContent.h"
#include "content/car/CarModelTemplate.h"
#include "content/car/CarTunings.h"
#include "driving/car/CarCustomization.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"
#include "tests/content/PixelColour.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"

namespace Zorvik::Content {
namespace {

using Engine::Rgba8;
using Engine::Vector3;
using LocalData::PersistentLocalData;

using Testing::Hsv;
using Testing::ToHsv;

// Red straddles the 0/360 wrap, so the hue test needs two ranges. The saturation floor matters as
// much: ToHsv leaves hue at 0 for greys, which would otherwise count as red. Pixel (200, 40, 40)
// gives hue 0 and saturation 0.8 and passes.
bool IsRed(Hsv c) { return (c.hue < 20.0f || c.hue > 340.0f) && c.saturation > 0.5f; }
bool IsWhite(Hsv c) { return c.saturation < 0.25f && c.value > 0.6f; }

class CarLookRenderTest : public ::testing::TestWithParam<CarId> {
protected:
    // A skip here keeps the test body from running, so the pointers below may stay null without
    // being used. GoogleTest still calls TearDown after a skip or a failed assertion, so stored
    // data is cleared either way.
    void SetUp() override {
        if (Engine::Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        Engine::PlatformSettings settings;  // 1280 x 720
        if (!runtime->Module<Engine::Platform>().Open(settings)) GTEST_SKIP() << "no window";
        Engine::Testing::PinDisplayDrivers();
        PersistentLocalData::ClearData();
        CarContent::Register(runtime->Resources());
        ASSERT_TRUE(PersistentLocalData::SetModel(GetParam()).Ok());
        Engine::GameObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles({50, -35, 0});
        model = &Engine::Instantiate(CarModelTemplate::ForVariant(GetParam()));
        look = model->GetComponent<Car::CarCustomization>();
        ASSERT_NE(look, nullptr);
        Engine::GameObject& eye = Engine::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Engine::Camera>();
    }
    void TearDown() override { PersistentLocalData::ClearData(); }

    // Stores the choice, applies it to the model and draws it.
    Engine::Image Shot(const char* paint, const char* pattern, const char* rim) {
        // EXPECT, not ASSERT: the fatal macros return void and cannot be used in a function that
        // returns an image.
        EXPECT_TRUE(PersistentLocalData::SetBodyColor(paint).Ok());
        EXPECT_TRUE(PersistentLocalData::SetPattern(pattern).Ok());
        EXPECT_TRUE(PersistentLocalData::SetWheel(rim).Ok());
        // SetCar takes no arguments, so the choices must be stored before it runs, and the frame
        // must follow it before the picture is taken.
        look->SetCar();
        runtime.Frames(1);
        auto shot = runtime->Module<Engine::RenderModule>().RenderToImage();
        EXPECT_TRUE(shot.Ok()) << shot.ErrorMessage();
        return shot.Ok() ? std::move(shot).Value() : Engine::Image(1, 1);
    }
    // Projects with the camera's present pose, so the camera must not move between Shot and At.
    Hsv At(const Engine::Image& image, Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        const int x = std::clamp(static_cast<int>(s.x), 0, image.Width() - 1);
        // Screen y counts up from the bottom, image rows down from the top: at height 720, s.y =
        // 700.4 reads row 19. The clamp keeps the read in bounds, even for the 1 x 1 image Shot
        // returns on failure, so a point out of view reads an edge pixel.
        const int y = std::clamp(image.Height() - 1 - static_cast<int>(s.y), 0, image.Height() - 1);
        return ToHsv(image.GetPixel(x, y));
    }
    // The top of the roof above the cabin's middle, x across the car (m).
    Vector3 Roof(float x) const {
        // The height comes from the built body's bounds, so it follows each variant.
        const float top =
            model->transform().Find("Body")->gameObject().GetComponent<Engine::MeshRenderer>()->WorldBounds().Max().y;
        return {x, top, CarTunings::For(GetParam()).cabinCenter.z};
    }

    Engine::Testing::TestRuntime runtime;
    Engine::GameObject* model = nullptr;
    Car::CarCustomization* look = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_P(CarLookRenderTest, TheStripeChoiceRepaintsTheRoof) {
    // Straight down on the roof.
    const Vector3 over = Roof(0.0f) + Vector3{0, 7, 0};
    camera->transform().SetPositionAndRotation(over, Engine::Quaternion::Euler(90, 0, 0));
    // One wide band down the middle, then twin stripes either side of it.
    const Engine::Image band = Shot("Red", "Decals2", "Wheel1");
    EXPECT_TRUE(IsWhite(At(band, Roof(0.0f))));
    // Red at 0.45 m bounds the band's width; without this an all-white roof would pass.
    EXPECT_TRUE(IsRed(At(band, Roof(0.45f))));
    const Engine::Image twin = Shot("Red", "Decals1", "Wheel1");
    EXPECT_TRUE(IsRed(At(twin, Roof(0.0f))));
    EXPECT_TRUE(IsWhite(At(twin, Roof(0.2f))));
    EXPECT_TRUE(IsWhite(At(twin, Roof(-0.2f))));
}

TEST_P(CarLookRenderTest, TheRimChoiceShowsOnTheWheels) {
    const CarTuning& tuning = CarTunings::For(GetParam());
    // Centre of the wheel's outer face: half track 0.8 and width 0.2 would give x = -0.9. The
    // camera sits 3 m further out on the same side, so the body does not hide it.
    const Vector3 hub{-tuning.halfTrack - tuning.wheelWidth * 0.5f, tuning.wheelRadius, tuning.frontAxle};
    camera->transform().SetPosition(hub + Vector3{-3.0f, 0.6f, 0.4f});
    camera->transform().LookAt(hub);
    const Hsv gold = At(Shot("Blue", "Decals1", "Wheel3"), hub);
    EXPECT_GT(gold.hue, 25.0f);
    EXPECT_LT(gold.hue, 60.0f);
    EXPECT_GT(gold.saturation, 0.4f);
    const Hsv black = At(Shot("Blue", "Decals1", "Wheel2"), hub);
    // Only value is checked, as saturation means little in dark pixels: (10, 5, 5) already has
    // 0.5.
    EXPECT_LT(black.value, 0.35f);
}

// A new variant is tested only once it is added to this list.
INSTANTIATE_TEST_SUITE_P(EveryVariant, CarLookRenderTest,
                         ::testing::Values(CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel));

}  // namespace
}  // namespace Zorvik::Content
