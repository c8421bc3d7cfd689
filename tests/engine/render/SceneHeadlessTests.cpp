/*
 * Tests the scene side of rendering without a window: which items a frame collects, in what order,
 * and what meshes the renderers build. Tests create objects, let the runtime step, then read the
 * counts of the last frame or the generated mesh; some build a CameraFrame or a DrawList2D
 * directly and look inside. Collecting is off in headless runs by default, so the fixture switches
 * it on, and one test outside the fixture covers the default. Simulated time comes from the frame
 * count and step length passed to the runtime, which lets particle counts be worked out in
 * advance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

// Unlike a bare mesh, this adds a whole object to the scene, so the box is counted in the
// following frames. It is centred on the position and has 12 triangles whatever its size.
MeshRenderer& AddBox(const char* name, Vector3 position, std::shared_ptr<Material> material, Vector3 size = {1, 1, 1}) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<MeshFilter>(MeshFactory::Box(size));
    return o.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{std::move(material)});
}

class HeadlessSceneTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so the runtime already exists when the
    // camera object is created.
    HeadlessSceneTest() {
        GameObject& c = GameObject::Create("Main Camera");
        c.SetTag("MainCamera");
        camera = &c.AddComponent<Camera>();
        render.SetPrepareHeadlessFrames(true);  // the counts are what these tests read
    }

    // Must stay above render, whose initialiser reads from it; members are initialised in the
    // order they are declared.
    Testing::TestRuntime runtime;
    RenderModule& render = runtime->Module<RenderModule>();
    Camera* camera = nullptr;
};

TEST_F(HeadlessSceneTest, RunsOnTheNullBackendAndScreenshotsFailPolitely) {
    AddBox("a", {0, 0, 5}, Material::Create("grey"));
    runtime.Frames(3);
    EXPECT_TRUE(render.IsNullBackend());
    EXPECT_EQ(render.LastFrame().cameras, 1u);
    EXPECT_EQ(render.LastFrame().opaqueItems, 1u);
    EXPECT_EQ(render.LastFrame().triangles, 12u);
    // The null backend has no picture to save. The failure is reported in the returned status and
    // as a logged warning, and no file may be left behind.
    const Status shot = ScreenCapture::CaptureScreenshot(runtime.DataFolder() / "shot.png");
    EXPECT_FALSE(shot.Ok());
    EXPECT_TRUE(runtime.Logs().Contains("Screenshot not taken", LogLevel::Warning));
    EXPECT_FALSE(std::filesystem::exists(runtime.DataFolder() / "shot.png"));
}

// Headless runs collect nothing unless asked: no cameras, no overlay lists.
TEST(HeadlessRender, UnpreparedFramesCollectNeitherCamerasNorOverlays) {
    // Uses its own runtime instead of the fixture, because the fixture has already asked for
    // prepared frames.
    Testing::TestRuntime runtime;
    RenderModule& render = runtime->Module<RenderModule>();
    GameObject::Create("Main Camera").AddComponent<Camera>();
    AddBox("a", {0, 0, 5}, Material::Create("grey"));
    int overlays = 0;
    render.AddOverlay(0, [&](DrawList2D&) { ++overlays; });
    runtime.Frames(2);
    EXPECT_FALSE(render.PreparesFrames());
    EXPECT_EQ(overlays, 0);
    EXPECT_EQ(render.LastFrame().cameras, 0u);
    EXPECT_EQ(render.LastFrame().opaqueItems, 0u);
    render.SetPrepareHeadlessFrames(true);
    // The overlay registered before the switch is still there and is called once for this one
    // frame.
    runtime.Frames(1);
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(render.LastFrame().cameras, 1u);
    EXPECT_EQ(render.LastFrame().opaqueItems, 1u);
}

// Overlays draw lower order first and in the order added among equals; one added or removed
// while the frame draws takes effect from the next frame.

TEST_F(HeadlessSceneTest, OverlaysDrawByOrderThenAsAdded) {
    // Each overlay adds its letter, so the string records the drawing order.
    std::string drawn;
    std::uint64_t late = 0;
    render.AddOverlay(5, [&](DrawList2D&) { drawn += 'c'; });
    render.AddOverlay(-1, [&](DrawList2D&) { drawn += 'a'; });
    // Shares order 5 with 'c' but was added later, so it draws after it.
    const std::uint64_t second = render.AddOverlay(5, [&](DrawList2D&) {
        drawn += 'd';
        // Adds an overlay in the middle of a frame. The test on late keeps it to a single addition
        // although this callback runs again in the next frame.
        if (late == 0) late = render.AddOverlay(0, [&](DrawList2D&) { drawn += 'x'; });
    });
    render.AddOverlay(0, [&](DrawList2D&) { drawn += 'b'; });
    runtime.Frames(1);
    // The new overlay has order 0, below the 5 now being drawn, and still must not show in this
    // frame.
    EXPECT_EQ(drawn, "abcd");
    drawn.clear();
    runtime.Frames(1);
    // 'x' shares order 0 with 'b' and was added after it, so it comes between 'b' and 'c'.
    EXPECT_EQ(drawn, "abxcd");
    render.RemoveOverlay(second);
    render.RemoveOverlay(late);
    drawn.clear();
    runtime.Frames(1);
    EXPECT_EQ(drawn, "abc");
}

TEST_F(HeadlessSceneTest, ScreenPointsAndRaysAgree) {
    // Moved and turned on two axes, so that a mistake in the order of the transforms cannot cancel
    // out.
    camera->transform().SetPosition({2, 3, -4});
    camera->transform().SetRotation(Quaternion::Euler(15, 20, 0));
    EXPECT_EQ(camera->PixelWidth(), 1280);
    EXPECT_EQ(camera->PixelHeight(), 720);
    const Vector3 ahead = camera->transform().Position() + camera->transform().Forward() * 10.0f;
    // A point straight ahead lands in the middle of the 1280 by 720 screen, and z carries its
    // depth along the view direction, here 10.
    const Vector3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);

    const Vector3 world{-1.0f, 2.0f, 8.0f};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    const Vector3 toWorld = (world - ray.origin).Normalized();
    // Both vectors have length 1, so this allows an angle of roughly a quarter of a degree.
    EXPECT_GT(Vector3::Dot(toWorld, ray.direction), 0.99999f);
    // Needs the z from WorldToScreenPoint: x and y alone fix only a ray, and the depth picks the
    // point on it.
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 1e-3f);

    // Up on screen is up in the world; right is right.
    camera->transform().SetRotation(Quaternion::Identity());
    camera->transform().SetPosition({0, 0, 0});
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 5}).y, 360.0f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 5}).x, 640.0f);
    // x and y of a point behind the camera say nothing useful, so callers have to look at the sign
    // of z first.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind
}

TEST_F(HeadlessSceneTest, MainCameraPrefersTheTaggedOne) {
    GameObject& other = GameObject::Create("Second");
    Camera& second = other.AddComponent<Camera>();
    // The tag wins while its camera is active. Once that object is inactive an untagged camera
    // takes over, and with none active the result is null, which callers must expect.
    EXPECT_EQ(Camera::Main(), camera);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// Blending needs the farther surface drawn first, while opaque items can go near to far because
// the depth test sorts them out and hidden pixels are then cheap to reject.
TEST_F(HeadlessSceneTest, TransparentItemsSortFarToNearAfterOpaqueNearToFar) {
    auto glass = Material::Create("glass", Color(1, 0, 0, 0.5f), RenderMode::Transparent);
    auto stone = Material::Create("stone");
    MeshRenderer& nearGlass = AddBox("near glass", {0, 0, 4}, glass);
    // Added after the nearer glass, and the far stone before the near one; transparent and opaque
    // items are thus sorted by their own rules and not merely reversed.
    MeshRenderer& farGlass = AddBox("far glass", {0, 0, 9}, glass);
    AddBox("far stone", {0, 0, 12}, stone);
    AddBox("near stone", {0.5f, 0, 6}, stone);
    auto clear = Material::Create("clear", Color(1, 1, 1, 0.0f), RenderMode::Transparent);
    AddBox("invisible", {0, 0, 7}, clear);
    AddBox("behind", {0, 0, -10}, stone);

    const CameraFrame f = CameraFrame::Build(*camera, render.Renderers(), nullptr, render.Settings(), 1280, 720);
    ASSERT_EQ(f.opaque.size(), 2u);
    EXPECT_LT(f.opaque[0].distance, f.opaque[1].distance);
    ASSERT_EQ(f.transparent.size(), 2u);  // the fully clear one is skipped
    EXPECT_GT(f.transparent[0].distance, f.transparent[1].distance);
    // The fully clear box is left out without being counted here; only the one outside the view
    // adds to the number.
    EXPECT_EQ(f.culled, 1u);  // the box behind the camera

    // A sorting order puts an item after all lower orders, whatever its distance.
    farGlass.sortingOrder = 1;
    nearGlass.sortingOrder = 0;
    farGlass.transform().SetPosition({0, 0, 20});
    const CameraFrame g = CameraFrame::Build(*camera, render.Renderers(), nullptr, render.Settings(), 1280, 720);
    ASSERT_EQ(g.transparent.size(), 2u);
    EXPECT_GT(g.transparent[1].distance, g.transparent[0].distance);
}

TEST_F(HeadlessSceneTest, CullingMaskLeavesOutOtherLayers) {
    MeshRenderer& r = AddBox("wall", {0, 0, 5}, Material::Create("m"));
    r.gameObject().SetLayer(8);
    // Each bit stands for one layer. Clearing bit 8 hides the wall's layer and leaves the other 31
    // visible.
    camera->cullingMask = ~(1u << 8);
    runtime.Step();
    EXPECT_EQ(render.LastFrame().opaqueItems, 0u);
    camera->cullingMask = 0xFFFFFFFFu;
    runtime.Step();
    EXPECT_EQ(render.LastFrame().opaqueItems, 1u);
}

TEST_F(HeadlessSceneTest, MaterialInstancesAreOwnedPerRenderer) {
    auto shared = Material::Create("Paint", Color::Red());
    MeshRenderer& a = AddBox("a", {0, 0, 5}, shared);
    MeshRenderer& b = AddBox("b", {1, 0, 5}, shared);
    // The first call replaces the shared material of this renderer with a copy of its own; later
    // calls return that same copy. Code that only reads should use GetSharedMaterial, which makes
    // none.
    auto own = a.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Paint (Instance)");
    EXPECT_EQ(a.GetMaterial(), own);  // made once
    own->color = Color::Blue();
    // The change of colour stays in a's copy; the original, which b still uses, keeps its red.
    EXPECT_EQ(shared->color, Color::Red());
    EXPECT_EQ(b.GetSharedMaterial(), shared);

    // Putting a material into one slot of the array and assigning it back.
    MeshRenderer& c = AddBox("c", {2, 0, 5}, shared);
    // A copy of the list: pushing to it changes nothing on the renderer until SetMaterials hands
    // it back.
    auto slots = c.GetSharedMaterials();
    slots.push_back(Material::Create("Rim"));
    c.SetMaterials(slots);
    ASSERT_EQ(c.GetSharedMaterials().size(), 2u);
    EXPECT_EQ(c.GetSharedMaterials()[1]->Name(), "Rim");
    // Makes an instance for each slot, just as GetMaterial does for one.
    auto copies = c.GetMaterials();
    EXPECT_EQ(copies[1]->Name(), "Rim (Instance)");
    EXPECT_EQ(copies[1]->Instantiate()->Name(), "Rim (Instance)");  // no second suffix
}

TEST_F(HeadlessSceneTest, DisabledAndDestroyedRenderersLeaveTheFrame) {
    MeshRenderer& r = AddBox("a", {0, 0, 5}, Material::Create("m"));
    runtime.Step();
    EXPECT_EQ(render.Renderers().size(), 1u);
    r.SetEnabled(false);
    runtime.Step();
    // Disabling takes effect in the next collected frame, and enabling brings the item back
    // without adding it again.
    EXPECT_EQ(render.LastFrame().opaqueItems, 0u);
    r.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(render.LastFrame().opaqueItems, 1u);
    runtime->Destroy(r.gameObject());
    // The test lets a step pass before it looks at the list. The reference r must not be used from
    // here on, since its object was destroyed.
    runtime.Step();
    EXPECT_TRUE(render.Renderers().empty());
}

TEST_F(HeadlessSceneTest, LineRendererBuildsARibbonOfTheGivenWidth) {
    GameObject& o = GameObject::Create("skid");
    // Forward turned by 90 degrees about X points along -Y. With TransformZ alignment the ribbon's
    // flat side follows that direction instead of the camera.
    o.transform().SetEulerAngles({90, 0, 0});  // forward points down: lies flat
    LineRenderer& line = o.AddComponent<LineRenderer>();
    line.SetSharedMaterial(Material::Create("skid", Color(0, 0, 0, 0.6f), RenderMode::Transparent));
    line.alignment = LineAlignment::TransformZ;
    line.startWidth = line.endWidth = 0.4f;
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0.1f, 2});
    line.SetPosition(1, {0, 0.1f, 6});
    line.SetPosition(2, {0, 0.1f, 10});
    line.SetPosition(7, {1, 1, 1});  // out of range: ignored
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 0.1f, 10));
    runtime.Step();
    EXPECT_EQ(render.LastFrame().transparentItems, 1u);
    // Each point gives two vertices, one per edge, and each stretch between points two triangles:
    // 3 points make 6 vertices and 4 triangles.
    const Mesh& ribbon = line.RibbonMesh();
    ASSERT_EQ(ribbon.Vertices().size(), 6u);
    EXPECT_EQ(ribbon.TriangleCount(), 4u);
    for (int i = 0; i < 3; ++i) {
        // Vertices 2i and 2i + 1 are the two edges at point i, so their distance is the width
        // there. Their height stays at 0.1 because the object's rotation does not turn the given
        // positions.
        const Vector3 a = ribbon.Vertices()[static_cast<std::size_t>(i * 2)];
        const Vector3 b = ribbon.Vertices()[static_cast<std::size_t>(i * 2 + 1)];
        EXPECT_NEAR(Vector3::Distance(a, b), 0.4f, 1e-5f);
        EXPECT_NEAR(a.y, 0.1f, 1e-5f);  // flat on the ground
        EXPECT_NEAR(b.y, 0.1f, 1e-5f);
    }
    const auto version = ribbon.Version();
    runtime.Step();
    // The version rises when mesh data is set, so an equal number shows that a still line costs no
    // rebuild each frame.
    EXPECT_EQ(ribbon.Version(), version);  // nothing changed: not rebuilt
    // A ribbon needs at least two points to have a length; with fewer the line adds no item to the
    // frame.
    line.SetPositionCount(1);
    runtime.Step();
    EXPECT_EQ(render.LastFrame().transparentItems, 0u);  // one point draws nothing
}

TEST_F(HeadlessSceneTest, ParticlesEmitAtTheirRateAndFadeAfterStop) {
    GameObject& o = GameObject::Create("smoke");
    o.transform().SetPosition({0, 0, 5});
    ParticleSystem& smoke = o.AddComponent<ParticleSystem>();
    smoke.emissionRate = 30.0f;
    smoke.startLifetime = 2.0f;
    // With no variation each particle lives exactly 2 seconds, so none dies during the first
    // second and the count equals the number emitted.
    smoke.lifetimeVariation = 0.0f;
    ASSERT_NE(smoke.GetSharedMaterial(), nullptr);
    EXPECT_TRUE(smoke.GetSharedMaterial()->IsTransparent());
    EXPECT_FALSE(smoke.IsPlaying());

    smoke.Play();
    runtime.Frames(50, 0.02f);  // one second
    EXPECT_TRUE(smoke.IsPlaying());
    // 50 steps of 0.02 s at 30 per second make 30. One more or less is allowed for rounding in the
    // accumulated time.
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
    smoke.Play();  // already playing: no restart
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
    EXPECT_EQ(render.LastFrame().transparentItems, 1u);
    for (const auto& p : smoke.Particles()) EXPECT_GT(p.position.y, -0.5f);  // rising from the emitter

    // Ends only the emission. Particles already in the air live out their time, so IsPlaying turns
    // false at once while IsAlive stays true until the last one is gone.
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(smoke.IsAlive());
    // 110 * 0.02 = 2.2 s, just over the lifetime of 2 s.
    runtime.Frames(110, 0.02f);  // past every particle's life
    EXPECT_EQ(smoke.ParticleCount(), 0);
    EXPECT_FALSE(smoke.IsAlive());

    // Paused game: nothing moves.
    smoke.Play();
    runtime.Frames(10, 0.02f);
    const int count = smoke.ParticleCount();
    runtime->Time().timeScale = 0.0f;
    // At normal speed these frames would emit 0.2 s * 30 = 6 more particles; with a time scale of
    // 0 the count must stand still.
    runtime.Frames(10, 0.02f);
    EXPECT_EQ(smoke.ParticleCount(), count);
}

TEST_F(HeadlessSceneTest, OneShotBurstEndsByItself) {
    GameObject& o = GameObject::Create("exhaust");
    ParticleSystem& puff = o.AddComponent<ParticleSystem>();
    puff.looping = false;
    puff.duration = 0.3f;
    // Without a steady rate, all particles come from the burst.
    puff.emissionRate = 0.0f;
    puff.burstCount = 12;
    puff.startLifetime = 0.5f;
    puff.Play();
    // The burst is released inside Play itself, before a frame has run.
    EXPECT_EQ(puff.ParticleCount(), 12);
    // 0.4 s passes the duration of 0.3 s, so a system that does not loop stops by itself. The
    // second 0.4 s outlasts the particles as well.
    runtime.Frames(20, 0.02f);
    EXPECT_FALSE(puff.IsPlaying());
    runtime.Frames(20, 0.02f);
    EXPECT_EQ(puff.ParticleCount(), 0);
    puff.Play();  // plays again after it ended
    EXPECT_EQ(puff.ParticleCount(), 12);
}

TEST_F(HeadlessSceneTest, TextMeshLaysOutAroundItsAnchor) {
    GameObject& o = GameObject::Create("plate");
    o.transform().SetPosition({0, 0, 5});
    TextMesh& text = o.AddComponent<TextMesh>();
    text.SetText("B 1234 ZK");
    text.characterSize = 0.2f;
    // LocalSize comes before the font check, so it must also cope with a text that has no font.
    const Vector2 size = text.LocalSize();
    if (!text.font) GTEST_SKIP() << "no font";
    EXPECT_GT(size.x, 0.5f);
    // One line is as tall as characterSize.
    EXPECT_NEAR(size.y, 0.2f, 1e-4f);
    const Bounds centred = text.GlyphMesh().GetBounds();
    EXPECT_NEAR(centred.center.x, 0.0f, 0.05f);
    EXPECT_LT(text.GlyphMesh().Vertices().size(), 9u * 4u + 1u);  // the spaces add no quads
    // Nine characters with two spaces leave seven glyphs of four vertices each.
    EXPECT_EQ(text.GlyphMesh().Vertices().size(), 7u * 4u);

    text.anchor = TextAnchor::UpperLeft;
    // Anchored at its upper left corner, the text runs right and down from the origin. The field
    // is set directly, so the next call for the mesh has to notice the change and lay it out
    // again.
    EXPECT_GE(text.GlyphMesh().GetBounds().Min().x, -0.01f);
    EXPECT_LE(text.GlyphMesh().GetBounds().Max().y, 0.01f);

    text.SetText("AB\nC");
    // Two lines of 0.2 each.
    EXPECT_NEAR(text.LocalSize().y, 0.4f, 1e-4f);
    text.SetText("");
    // An empty text has an empty mesh and adds no item to the frame; setting characters again
    // brings it back.
    EXPECT_EQ(text.GlyphMesh().TriangleCount(), 0u);
    runtime.Step();
    EXPECT_EQ(render.LastFrame().transparentItems, 0u);
    text.SetText("07");
    runtime.Step();
    EXPECT_EQ(render.LastFrame().transparentItems, 1u);
}

// A new command starts only when the texture or the clip changes. Colour is stored per vertex, so
// the red and the blue rectangle share one command with 2 * 6 = 12 indices.
TEST(DrawList2DTest, BatchesByTextureAndClip) {
    DrawList2D list;
    auto texture = std::make_shared<Texture>(2, 2);
    list.AddRect({0, 0, 10, 10}, Color::Red());
    list.AddRect({10, 0, 10, 10}, Color::Blue());
    list.AddRect({20, 0, 10, 10}, Color::White(), texture);
    list.PushClip({0, 0, 100, 50});
    // A nested clip is cut to the one around it: x from 50 to 100 and y from 25 to 50 remain,
    // hence width 50 and height 25.
    list.PushClip({50, 25, 100, 100});
    list.AddRect({60, 30, 5, 5}, Color::White(), texture);
    list.PopClip();
    list.PopClip();
    list.PopClip();  // one too many: harmless
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    EXPECT_EQ(list.Commands()[1].texture, texture);
    ASSERT_TRUE(list.Commands()[2].clip.has_value());
    EXPECT_EQ(list.Commands()[2].clip->x, 50.0f);
    EXPECT_EQ(list.Commands()[2].clip->width, 50.0f);
    EXPECT_EQ(list.Commands()[2].clip->height, 25.0f);
    EXPECT_EQ(list.Vertices().size(), 16u);
    // Index 5 refers past the single vertex given, so the triangle is refused and the indices stay
    // at 4 * 6 = 24.
    list.AddTriangles({{{0, 0}, {0, 0}, Color::White()}}, {0, 0, 5});  // bad index: dropped
    EXPECT_EQ(list.Indices().size(), 24u);
}

// A kept list copied into a frame's list: its own as a plain copy into an empty one; after other
// content with its indices, commands and cameras moved past it and its clips inside the current one.
TEST(DrawList2DTest, AppendKeepsTheOtherListsDrawingAfterWhatIsThere) {
    Testing::TestRuntime runtime;
    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    DrawList2D kept;
    kept.AddRect({0, 0, 10, 10}, Color::Red());
    // Recorded after one command, so the layer stores 1 as its firstCommand: it belongs between
    // the red and the blue rectangle.
    kept.AddCamera(camera, {0, 0, 40, 40});
    kept.PushClip({5, 5, 100, 100});
    kept.AddRect({10, 10, 10, 10}, Color::Blue());
    kept.PopClip();

    DrawList2D empty;
    empty.Append(kept);
    EXPECT_EQ(empty.Vertices().size(), kept.Vertices().size());
    EXPECT_EQ(empty.Indices(), kept.Indices());
    ASSERT_EQ(empty.CameraLayers().size(), 1u);
    EXPECT_EQ(empty.CameraLayers()[0].firstCommand, 1u);

    DrawList2D frame;
    frame.AddRect({0, 0, 1, 1}, Color::Green());
    // Narrower than both the camera's rectangle and the kept list's own clip, so each of them has
    // to be cut on appending.
    frame.PushClip({0, 0, 20, 20});
    frame.Append(kept);
    frame.PopClip();
    ASSERT_EQ(frame.Commands().size(), 3u);
    // The frame's own rectangle takes indices 0 to 5, so the first appended command starts at 6
    // and the second at 12.
    EXPECT_EQ(frame.Commands()[1].firstIndex, 6u);
    EXPECT_EQ(frame.Commands()[2].firstIndex, 12u);
    EXPECT_EQ(frame.Indices()[6], 4u);  // the kept list's first corner, past the frame's own four
    // The kept list's last index is 7, moved up by the frame's four vertices.
    EXPECT_EQ(frame.Indices().back(), 11u);
    // Its clips lie inside the one current when it was appended; unclipped parts get that one.
    ASSERT_TRUE(frame.Commands()[1].clip && frame.Commands()[2].clip);
    EXPECT_EQ(frame.Commands()[1].clip->width, 20.0f);
    EXPECT_EQ(frame.Commands()[2].clip->x, 5.0f);
    // The kept clip starts at 5 and would run to 105; the outer one ends at 20, which leaves 15.
    EXPECT_EQ(frame.Commands()[2].clip->width, 15.0f);
    ASSERT_EQ(frame.CameraLayers().size(), 1u);
    // Was 1 in the kept list and moves up by the one command already in the frame, which keeps the
    // camera picture between the same two rectangles.
    EXPECT_EQ(frame.CameraLayers()[0].firstCommand, 2u);
    EXPECT_EQ(frame.CameraLayers()[0].rect.width, 20.0f);
    // What is added after it starts a command of its own.
    frame.AddRect({0, 0, 1, 1}, Color::Green());
    // The kept list brought two commands and the frame had one, so the new rectangle makes the
    // fourth instead of growing the third.
    EXPECT_EQ(frame.Commands().size(), 4u);
}

}  // namespace
}  // namespace Engine
