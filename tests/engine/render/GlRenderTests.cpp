// Drawing through OpenGL in a real window (a virtual X display with Mesa's software renderer
// when run by the test suite); skipped where no window can be opened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestRuntime.h"
#include "tests/engine/platform/DisplayLeakSuppressions.h"

namespace Engine {
namespace {

// The size of the window and of the images read back. The overlay test writes the height 180 into
// its clip rectangle as a number, so a change here has to be made there too.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// With lighting off and fog disabled by the fixture, an opaque surface shows the material's own
// colour, so tests can compare pixels with the value passed in here.
std::shared_ptr<Material> Unlit(const char* name, Color color, RenderMode mode = RenderMode::Opaque) {
    auto m = Material::Create(name, color, mode);
    m->lit = false;
    return m;
}

// The position is the middle of the box and quad meshes used here, so a box 2 deep at z = 6 shows
// its front face at z = 5. That is why many tests sample a point nearer than the position they
// gave.
MeshRenderer& AddShape(const char* name, std::shared_ptr<Mesh> mesh, Vector3 position,
                       std::shared_ptr<Material> material) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<MeshFilter>(std::move(mesh));
    // One material fills slot 0, which is enough for meshes with a single submesh.
    return o.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{std::move(material)});
}

// Channels within tolerance of the expected colour (software rendering rounds differently).
::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 6) {
    // Works on ints, so the difference can go below zero before std::abs. Alpha is left out of the
    // comparison; a test that cares about it checks it separately.
    const auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        // Returning a result object instead of a bool lets EXPECT_TRUE print both colours. The int
        // casts make the channels print as numbers.
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

// The renderer's functions come from the context: a context that lacks one is refused by name
// rather than called through an empty pointer later; a real context offers them all.
TEST(GlFunctionsTest, EveryFunctionIsFoundOrTheMissingOneIsNamed) {
    // Its address stands in for each GL function. The table filled from it is only inspected,
    // because calling through one of those pointers would jump into an int.
    int dummy = 0;
    const auto all = GlFunctions::Load([&](const char*) -> void* { return &dummy; });
    ASSERT_TRUE(all.Ok()) << all.ErrorMessage();
    EXPECT_EQ(reinterpret_cast<void*>(all->DrawElements), &dummy);
    for (const char* missing : {"glActiveTexture", "glDrawElements", "glViewport"}) {
        // string_view compares the characters of the name; comparing the two char pointers would
        // depend on whether the strings share storage.
        const auto some = GlFunctions::Load(
            [&](const char* name) -> void* { return std::string_view(name) == missing ? nullptr : &dummy; });
        ASSERT_FALSE(some.Ok()) << missing;
        EXPECT_EQ(some.ErrorMessage(), std::string("the OpenGL context has no ") + missing);
    }

    // The checks above need no window and have already run by this point, so a skip here leaves
    // out only the part with a real context.
    if (Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
    PlatformSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.hidden = true;
    auto window = SdlWindow::Open(settings);
    if (!window) GTEST_SKIP() << window.ErrorMessage();
    Testing::PinDisplayDrivers();
    // The window has to outlive this table, since the functions belong to its context. It stays
    // open until the end of the test.
    const auto real = GlFunctions::Load([&](const char* name) { return window.Value()->GlFunction(name); });
    ASSERT_TRUE(real.Ok()) << real.ErrorMessage();
    EXPECT_EQ(reinterpret_cast<void*>(real->GetError), window.Value()->GlFunction("glGetError"));
    EXPECT_EQ(real->GetError(), static_cast<GLenum>(GL_NO_ERROR));  // callable in the window's context
}

// Opens a window, sets up a camera on a plain background and offers Draw and PixelAt, so that a
// test can place shapes, render once and ask what colour a world point has. The tests place their
// shapes at positive z, where the camera looks.
class GlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP inside SetUp also keeps the test body from running, so the bodies can use
        // render and camera without checking them for null.
        if (Platform::EnvironmentHeadlessReason()) GTEST_SKIP() << "no display";
        PlatformSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        if (!runtime->Module<Platform>().Open(settings)) GTEST_SKIP() << "no window";
        Testing::PinDisplayDrivers();
        render = &runtime->Module<RenderModule>();
        // Fog would tint distant shapes and spoil exact colour checks; the sky and fog test turns
        // it back on.
        render->Settings().fog = false;
        GameObject& c = GameObject::Create("Main Camera");
        c.SetTag("MainCamera");
        camera = &c.AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        // A colour with a little red and green and much blue differs from the pure colours the
        // shapes use, so a miss is not mistaken for a hit.
        camera->backgroundColor = Color::FromBytes(20, 40, 200);
    }

    // The pixel where a world point lands (image rows from the top).
    Rgba8 PixelAt(const Image& image, Vector3 world) const {
        // Uses the camera's pose at the time of the call, so sample an image before moving the
        // camera for the next one.
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts from the bottom and image rows from the top: in a 180 high image, y = 0
        // is row 179 and y = 90 is row 89.
        return image.GetPixel(static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y));
    }

    Image Draw() {
        auto image = render->RenderToImage();
        // An ASSERT cannot be used here because it returns nothing from a function that must
        // return an Image. After a failure the caller gets an empty image and carries on.
        EXPECT_TRUE(image.Ok()) << (image.Ok() ? "" : image.ErrorMessage());
        return image.Ok() ? image.Value() : Image();
    }

    // Declared first and therefore destroyed last; the two pointers below refer to objects it
    // holds and do not own them.
    Testing::TestRuntime runtime;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

TEST_F(GlRenderTest, ClearsToTheBackgroundAndDrawsAnOpaqueBox) {
    AddShape("box", MeshFactory::Box({2, 2, 2}), {0, 0, 6}, Unlit("red", Color::Red()));
    const Image image = Draw();
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    EXPECT_FALSE(render->IsNullBackend());
    EXPECT_TRUE(Near(image.GetPixel(5, 5), {20, 40, 200}));
    EXPECT_TRUE(Near(PixelAt(image, {0, 0, 5}), {255, 0, 0}));
    // The box ends at x = 1, so this point at the depth of its front face lies on the background.
    EXPECT_TRUE(Near(PixelAt(image, {2.5f, 0, 5}), {20, 40, 200}));  // beside it
}

TEST_F(GlRenderTest, NearerOpaqueHidesFartherWhateverTheOrder) {
    // The nearer box is added first, so painting in the order of creation would let the red one
    // cover it.
    AddShape("near", MeshFactory::Box({1, 1, 1}), {0, 0, 4}, Unlit("green", Color::Green()));
    AddShape("far", MeshFactory::Box({4, 4, 1}), {0, 0, 8}, Unlit("red", Color::Red()));
    const Image image = Draw();
    EXPECT_TRUE(Near(PixelAt(image, {0, 0, 4}), {0, 255, 0}));
    // The line of sight leaves at 1.5 / 7.5 = 0.2 sideways per unit of depth, while the near box
    // reaches only 0.5 / 3.5, about 0.14. It passes the green box and meets the red one.
    EXPECT_TRUE(Near(PixelAt(image, {1.5f, 0, 7.5f}), {255, 0, 0}));
}

TEST_F(GlRenderTest, TransparentMaterialBlendsOverWhatIsBehind) {
    AddShape("wall", MeshFactory::Box({6, 6, 0.5f}), {0, 0, 10}, Unlit("red", Color::Red()));
    AddShape("glass", MeshFactory::Quad(2, 2), {0, 0, 5},
             Unlit("glass", Color(0, 0, 1, 0.5f), RenderMode::Transparent));
    const Image image = Draw();
    // Half of the blue plus half of the red behind it: 255 * 0.5 = 127.5 in each channel, rounded
    // either way.
    EXPECT_TRUE(Near(PixelAt(image, {0, 0, 5}), {128, 0, 127}));
    EXPECT_TRUE(Near(PixelAt(image, {1.2f, 0, 5}), {255, 0, 0}));  // beside the glass, on the wall

    // Made fully clear (as a wall the camera looks through): only the red shows.
    for (Renderer* r : render->Renderers()) {
        // GetMaterial hands out this renderer's own instance, so the change reaches the glass and
        // no other user of the material.
        if (r->gameObject().Name() == "glass") r->GetMaterial()->color.a = 0.0f;
    }
    EXPECT_TRUE(Near(PixelAt(Draw(), {0, 0, 5}), {255, 0, 0}));
}

TEST_F(GlRenderTest, DirectionalLightShadesFacesByTheirTurnToIt) {
    GameObject& sun = GameObject::Create("Sun");
    // Turning forward (+Z) by 90 degrees about Y gives +X.
    sun.transform().SetEulerAngles({0, 90, 0});  // shining along +X: lights the faces looking -X
    Light& light = sun.AddComponent<Light>();
    light.color = Color::White();
    render->Settings().ambientLight = Color(0.2f, 0.2f, 0.2f);
    auto grey = Material::Create("grey", Color(0.8f, 0.8f, 0.8f));
    // Without a highlight the brightness depends only on the ambient and diffuse light.
    grey->specular = 0.0f;
    MeshRenderer& box = AddShape("box", MeshFactory::Box({2, 2, 2}), {0, 0, 8}, grey);
    box.transform().SetEulerAngles({0, 45, 0});  // two faces in view, one lit, one in shade
    camera->transform().SetPosition({0, 0, 0});
    const Image image = Draw();
    // The near edge of the turned box is at about z = 6.6 and its two faces recede from there.
    // Points left and right of that edge therefore land on different faces.
    const Rgba8 litSide = PixelAt(image, {-0.5f, 0, 8 - 0.6f});
    const Rgba8 shadeSide = PixelAt(image, {0.5f, 0, 8 - 0.6f});
    EXPECT_GT(litSide.r, shadeSide.r + 60) << int(litSide.r) << " vs " << int(shadeSide.r);
    // 0.8 * 0.2 * 255 is about 41. The wide tolerance checks that the face is dim, not an exact
    // shade.
    EXPECT_NEAR(shadeSide.r, 0.8f * 0.2f * 255.0f, 30.0f);  // ambient only
}

TEST_F(GlRenderTest, TextureOffsetShiftsThePicture) {
    Image picture(2, 1);
    picture.SetPixel(0, 0, {255, 255, 0, 255});  // left half yellow
    picture.SetPixel(1, 0, {0, 255, 255, 255});  // right half cyan
    auto texture = Texture::Create(std::move(picture), "halves");
    // Point filtering keeps the two texels as flat colours; smoothing would blend them across the
    // quad.
    texture->filter = TextureFilter::Point;
    auto material = Unlit("tex", Color::White());
    material->mainTexture = texture;
    AddShape("quad", MeshFactory::Quad(4, 2), {0, 0, 6}, material);
    Image image = Draw();
    // The quad is 4 wide, so x = -1 is a quarter of the way across, the middle of the yellow half,
    // and x = 1 is the middle of the cyan half.
    EXPECT_TRUE(Near(PixelAt(image, {-1, 0, 6}), {255, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(image, {1, 0, 6}), {0, 255, 255}));
    // Moves the lookup at x = -1 from 0.25 to 0.75, into the cyan half. The renderer shares this
    // material, so the next draw sees the change.
    material->mainTextureOffset = {0.5f, 0.0f};
    image = Draw();
    EXPECT_TRUE(Near(PixelAt(image, {-1, 0, 6}), {0, 255, 255}));
}

TEST_F(GlRenderTest, OverlayDrawsOverTheSceneAndIsClipped) {
    // Large enough to fill the whole view, so red marks each place the overlay leaves untouched.
    AddShape("box", MeshFactory::Box({20, 20, 1}), {0, 0, 10}, Unlit("red", Color::Red()));
    const std::uint64_t id = render->AddOverlay(0, [](DrawList2D& list) {
        list.AddRect({10, 10, 50, 30}, Color::Green());
        // Only x from 100 to 120 stays open. The white rectangle covers 90 to 150, so 110 shows it
        // and 95 does not.
        list.PushClip({100, 0, 20, 180});
        list.AddRect({90, 100, 60, 20}, Color::White());
        list.PopClip();
    });
    Image image = Draw();
    // Overlay coordinates start at the bottom, hence the flip to an image row: y = 20 lies inside
    // the green rectangle's span from 10 to 40.
    EXPECT_TRUE(Near(image.GetPixel(20, kHeight - 1 - 20), {0, 255, 0}));
    EXPECT_TRUE(Near(image.GetPixel(110, kHeight - 1 - 110), {255, 255, 255}));
    EXPECT_TRUE(Near(image.GetPixel(95, kHeight - 1 - 110), {255, 0, 0}));  // clipped away
    render->RemoveOverlay(id);
    image = Draw();
    EXPECT_TRUE(Near(image.GetPixel(20, kHeight - 1 - 20), {255, 0, 0}));
}

TEST_F(GlRenderTest, TextAndLinesLeaveTheirMark) {
    GameObject& t = GameObject::Create("label");
    t.transform().SetPosition({0, 0, 4});
    TextMesh& text = t.AddComponent<TextMesh>();
    text.SetText("ZK 07");
    text.characterSize = 1.0f;
    text.color = Color::White();
    GameObject& l = GameObject::Create("line");
    LineRenderer& line = l.AddComponent<LineRenderer>();
    line.SetSharedMaterial(Unlit("black", Color::Black(), RenderMode::Transparent));
    line.SetPositions({{-3, -1.2f, 6}, {3, -1.2f, 6}});
    line.startWidth = line.endWidth = 0.3f;
    const Image image = Draw();
    if (!text.font) GTEST_SKIP() << "no font";
    // Counts strong red inside the label's projected bounds. The background has a red value of 20
    // and the line is black, so bright pixels there come from the white text. The limit is low
    // because glyph shapes depend on the font.
    int bright = 0;
    const Bounds b = text.WorldBounds();
    const Vector3 lo = camera->WorldToScreenPoint(b.Min()), hi = camera->WorldToScreenPoint(b.Max());
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y) {
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            if (image.GetPixel(x, kHeight - 1 - y).r > 200) ++bright;
        }
    }
    EXPECT_GT(bright, 40);
    EXPECT_TRUE(Near(PixelAt(image, {0, -1.2f, 6}), {0, 0, 0}));
}

TEST_F(GlRenderTest, ScreenshotIsThePngOfTheFrame) {
    AddShape("box", MeshFactory::Box({2, 2, 2}), {0, 0, 6}, Unlit("orange", Color::FromBytes(255, 128, 0)));
    const auto path = runtime.DataFolder() / "shots" / "frame.png";
    // The folder is made beforehand, so the capture itself only has to write the file.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path).Ok());
    auto loaded = Image::LoadPng(path);
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Value().Width(), kWidth);
    EXPECT_EQ(loaded.Value().Height(), kHeight);
    EXPECT_TRUE(Near(PixelAt(loaded.Value(), {0, 0, 5}), {255, 128, 0}));
    EXPECT_TRUE(Near(loaded.Value().GetPixel(0, 0), {20, 40, 200}));
    // The background must be opaque in the file as well; Near would not notice a wrong alpha.
    EXPECT_EQ(loaded.Value().GetPixel(3, 3).a, 255);
}

TEST_F(GlRenderTest, SkyAndFogFollowTheRenderSettings) {
    camera->clearFlags = CameraClearFlags::Skybox;
    render->Settings().skyTopColor = Color::FromBytes(0, 0, 255);
    render->Settings().skyHorizonColor = Color::FromBytes(255, 255, 255);
    render->Settings().fog = true;
    render->Settings().fogColor = Color::FromBytes(200, 200, 200);
    render->Settings().fogStart = 10.0f;
    render->Settings().fogEnd = 20.0f;
    AddShape("near", MeshFactory::Box({1, 1, 1}), {-1.5f, 0, 5}, Unlit("red", Color::Red()));
    AddShape("far", MeshFactory::Box({10, 10, 1}), {6, 0, 40}, Unlit("red", Color::Red()));
    // Has to come before the samples below, because PixelAt projects through the tilted camera.
    camera->transform().SetEulerAngles({-10, 0, 0});  // a little upward
    const Image image = Draw();
    const Rgba8 top = image.GetPixel(kWidth / 2, 0);
    // A point far away at the camera's own height projects onto the horizon. x = 0 passes between
    // the boxes: the near one ends at x = -1 and the far one starts at x = 1.
    const Rgba8 horizon = PixelAt(image, {0, 0, 500});
    EXPECT_GT(top.b, top.r + 30);                                       // bluer up high
    EXPECT_GT(horizon.r, top.r);                                        // paler toward the horizon
    EXPECT_TRUE(Near(PixelAt(image, {-1.5f, 0, 4.5f}), {255, 0, 0}));   // before the fog starts
    EXPECT_TRUE(Near(PixelAt(image, {6, 0, 39.5f}), {200, 200, 200}));  // past its end
}

TEST_F(GlRenderTest, FramesInTheLoopPresentAndKeepWorking) {
    AddShape("box", MeshFactory::Box({2, 2, 2}), {0, 0, 6}, Material::Create("grey"));
    runtime.Frames(5);
    EXPECT_EQ(render->LastFrame().cameras, 1u);
    EXPECT_EQ(render->LastFrame().opaqueItems, 1u);
    // Closing the window falls back to drawing nothing, and to collecting nothing unless asked.
    runtime->Module<Platform>().Close();
    // The same scene stays loaded across the close, so the zero below comes from the missing
    // window and not from an empty scene.
    runtime.Frames(2);
    EXPECT_TRUE(render->IsNullBackend());
    EXPECT_EQ(render->LastFrame().opaqueItems, 0u);
    // Brings the collecting back without a window: the box is counted again though nothing is
    // drawn.
    render->SetPrepareHeadlessFrames(true);
    runtime.Frames(1);
    EXPECT_EQ(render->LastFrame().opaqueItems, 1u);
}

}  // namespace
}  // namespace Engine
