// A settings-like sample screen built from the ready-made controls over a picture background: a
// panel with a title, two labelled sliders, a check box, two buttons, icon buttons, a scroll list
// of tracks, a paged snap scroller of three cities (the first shows the car logo picture) with its
// arrows and bullets, and a 3D view of a car model turned to three quarters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraViewport.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollSnapBase.h"
#include "engine/ui/UIStyle.h"

namespace Engine::UI::Testing {

// Build makes the whole object tree and hands back this struct of pointers, so that a test can
// reach a control without searching for it by name. The struct owns none of the objects; its
// pointers are good only while those objects live.
struct SampleScreen {
    static constexpr Color kBackground = Color::FromBytes(16, 21, 31);
    static constexpr Color kRow = Color::FromBytes(70, 88, 120);
    static constexpr Color kPreviewSky = Color::FromBytes(24, 70, 86);  // behind the 3D car
    static constexpr Color kCarBody = Color::FromBytes(200, 36, 44);
    // Indexed by page in Build, so it needs one colour for each city.
    static constexpr Color kPages[3] = {Color::FromBytes(33, 54, 92), Color::FromBytes(92, 48, 80),
                                        Color::FromBytes(40, 86, 60)};

    // This and the pointers below stay null until Build fills them.
    GameObject* canvas = nullptr;
    Image* panel = nullptr;
    Text* title = nullptr;
    Slider* music = nullptr;
    Slider* effects = nullptr;
    Toggle* vibrate = nullptr;
    Button* save = nullptr;
    Button* cancel = nullptr;
    ScrollRect* list = nullptr;
    Image* background = nullptr;  // the "Backgrounds/Home" picture
    Image* logo = nullptr;        // "Sprites/image.logo_quenxr" on the first city page
    ScrollSnapBase* cities = nullptr;
    // In page order: bullets[i] belongs to city page i.
    std::vector<Toggle*> bullets;
    CameraViewport* preview = nullptr;
    Camera* previewCamera = nullptr;

    // Loads through the current Runtime, so one must be running before Build is called.
    static std::shared_ptr<const Sprite> Picture(const char* folder, const char* name) {
        return Runtime::Current().Resources().Load<Sprite>(folder, name);
    }

    // A red car of boxes and wheels at the origin, a light and the camera that looks at it.
    static Camera& BuildCarPreview() {
        // Makes one object with its own mesh and a material named after the part. The parts get no
        // parent here: they stand in the 3D world, not under the canvas, and reach the screen only
        // through the preview camera.
        auto part = [](const char* name, std::shared_ptr<Mesh> mesh, Vector3 at, Color colour, Vector3 euler = {}) {
            GameObject& o = GameObject::Create(name);
            o.transform().SetPosition(at);
            o.transform().SetEulerAngles(euler);
            o.AddComponent<MeshFilter>(std::move(mesh));
            o.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{Material::Create(name, colour)});
        };
        part("Body", MeshFactory::Box({1.8f, 0.55f, 4.2f}), {0, 0.55f, 0}, kCarBody);
        // Centred on their positions, the body reaches up to 0.825 and the cabin starts at 0.8, so
        // the two overlap slightly and show no gap.
        part("Cabin", MeshFactory::Box({1.5f, 0.5f, 1.8f}), {0, 1.05f, 0.5f}, Color::FromBytes(40, 44, 56));
        for (float x : {-0.95f, 0.95f}) {
            for (float z : {-1.35f, 1.35f}) {
                // The height 0.36 equals the radius, so the wheels stand on y = 0. The turn of 90
                // degrees about z lays the cylinder's axis across the car, and at x 0.95 with a
                // thickness of 0.3 a wheel sticks out beyond the body's side at 0.9.
                part("Wheel", MeshFactory::Cylinder(0.36f, 0.3f), {x, 0.36f, z}, Color::FromBytes(20, 20, 24),
                     {0, 0, 90});
            }
        }
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50, 30, 0});
        sun.AddComponent<Light>();
        GameObject& eye = GameObject::Create("Preview Camera");
        eye.transform().SetPosition({3.6f, 2.2f, -4.2f});
        // Derived from the position: the way to (0, 0.55, 0) is (-3.6, -1.65, 4.2). The yaw is
        // atan2(-3.6, 4.2) = -40.6 degrees, and the pitch atan(1.65 / 5.53) = 16.6 degrees
        // downwards. If the camera moves, both angles must be worked out again.
        eye.transform().SetEulerAngles({16.6f, -40.6f, 0});  // at the body's middle
        Camera& camera = eye.AddComponent<Camera>();
        // Fills whatever the car doesn't cover with one known colour, so car and backdrop can be
        // told apart in the picture.
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = kPreviewSky;
        camera.fieldOfView = 42;
        return camera;
    }

    // Creation order is drawing order among siblings: the background comes first, so the panel and
    // everything in it lie on top. Offsets below count from the anchored edge or corner of the
    // 1500 x 860 panel, with y upwards, so values under a top anchor are negative.
    static SampleScreen Build() {
        SampleScreen s;
        s.canvas = &Controls::CreateCanvas("Sample").gameObject();
        GameObject& back = Controls::CreateUIObject("Background", s.canvas);
        RectTransform::Of(back).Stretch();
        s.background = &back.AddComponent<Image>();
        s.background->sprite = Picture("Backgrounds", "Home");

        s.panel = &Controls::CreatePanel(*s.canvas);
        GameObject& panel = s.panel->gameObject();
        RectTransform::Of(panel).SetSizeDelta({1500, 860});

        s.title = &Controls::CreateText(panel, "<b>PENGATURAN</b>", 56, "Title");
        RectTransform& titleRect = RectTransform::Of(s.title->gameObject());
        titleRect.SetAnchors({0, 1}, {1, 1});
        titleRect.SetPivot({0.5f, 1});
        // With the anchors spread over the panel's width the x value is a difference: 1500 - 80 =
        // 1420, which leaves 40 free on each side.
        titleRect.SetSizeDelta({-80, 90});
        titleRect.SetAnchoredPosition({0, -30});
        s.title->alignment = TextAnchor::MiddleLeft;

        // Puts a label and a slider on one row, whose centre line lies at y from the panel's top.
        // Both pivots are at half height, so the two stay aligned although their heights may
        // differ. The label covers x 40 to 300 and the slider starts at 310.
        auto labelled = [&](const std::string& label, float y) -> Slider& {
            Text& t = Controls::CreateText(panel, label, UIStyle::kFontSize, label);
            RectTransform& r = RectTransform::Of(t.gameObject());
            r.SetAnchors({0, 1}, {0, 1});
            r.SetPivot({0, 0.5f});
            r.SetSizeDelta({260, 60});
            r.SetAnchoredPosition({40, y});
            t.alignment = TextAnchor::MiddleLeft;
            Slider& slider = Controls::CreateSlider(panel);
            RectTransform& sr = RectTransform::Of(slider.gameObject());
            sr.SetAnchors({0, 1}, {0, 1});
            sr.SetPivot({0, 0.5f});
            sr.SetAnchoredPosition({310, y});
            return slider;
        };
        s.music = &labelled("Musik", -190);
        s.music->SetValue(0.75f);
        // The label text also serves as the object's name, so this one carries the colour tag in
        // its name; a search by name needs the full string.
        s.effects = &labelled("Efek <color=#3CC3C3>suara</color>", -290);
        s.effects->SetValue(0.3f);

        s.vibrate = &Controls::CreateToggle(panel, "Getar");
        RectTransform& tr = RectTransform::Of(s.vibrate->gameObject());
        tr.SetAnchors({0, 1}, {0, 1});
        tr.SetPivot({0, 0.5f});
        // Continues the rows of the sliders, again 100 further down.
        tr.SetAnchoredPosition({40, -390});
        s.vibrate->SetIsOn(true);

        s.save = &Controls::CreateButton(panel, "SIMPAN", "Save");
        RectTransform& save = RectTransform::Of(s.save->gameObject());
        save.SetAnchors({0, 0}, {0, 0});
        save.SetPivot({0, 0});
        save.SetAnchoredPosition({40, 40});
        s.cancel = &Controls::CreateButton(panel, "BATAL", "Cancel");
        RectTransform& cancel = RectTransform::Of(s.cancel->gameObject());
        cancel.SetAnchors({0, 0}, {0, 0});
        cancel.SetPivot({0, 0});
        cancel.SetAnchoredPosition({400, 40});
        // Leaves one button disabled, so the screen shows both button states.
        s.cancel->SetInteractable(false);

        // Counts the icons for their x positions, as the loop itself runs over names.
        int i = 0;
        for (const char* icon : {"Settings", "Music", "Close"}) {
            Button& b = Controls::CreateIconButton(panel, icon);
            RectTransform& r = RectTransform::Of(b.gameObject());
            r.SetAnchors({1, 1}, {1, 1});
            r.SetPivot({1, 1});
            // Fills the row towards the right edge: the offsets are -230, -130 and -30, so Close
            // ends up in the corner. The 2 is the last index; a fourth icon would need a 3 here.
            r.SetAnchoredPosition({-30 - 100.0f * (2 - i), -30});
            ++i;
        }

        s.list = &Controls::CreateScrollView(panel, "Tracks");
        RectTransform& lr = RectTransform::Of(s.list->gameObject());
        lr.SetAnchors({0, 0}, {0, 0});
        lr.SetPivot({0, 0});
        lr.SetSizeDelta({660, 250});
        // Spans 160 to 410 above the panel's bottom edge, clear of the two buttons at 40.
        lr.SetAnchoredPosition({40, 160});
        // Nine rows of 84 make at least 756 units in a view 250 high, so the list really has
        // something to scroll. They are children of the content object, not of the view.
        for (int row = 1; row <= 9; ++row) {
            GameObject& r = Controls::CreateUIObject("Row" + std::to_string(row), &s.list->content->gameObject());
            RectTransform::Of(r).SetSizeDelta({0, 84});
            Image& bg = r.AddComponent<Image>();
            bg.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            bg.type = Image::Type::Sliced;
            bg.color = kRow;
            // The time is made up from the row number: row 1 shows 47.5 s and row 9 shows 103.5 s.
            Text& t = Controls::CreateText(r, "Track " + std::to_string(row) + "  <color=#C49530>" +
                                                  std::to_string(40 + row * 7) + ".5 s</color>");
            RectTransform::Of(t.gameObject()).Stretch(24, 0, 24, 0);
            t.alignment = TextAnchor::MiddleLeft;
        }

        // Three city pages in a snap scroller, with bullets between two arrows under it.
        GameObject& scroller = Controls::CreateUIObject("Cities", &panel);
        RectTransform& sr = RectTransform::Of(scroller);
        sr.SetAnchors({1, 1}, {1, 1});
        sr.SetPivot({1, 1});
        sr.SetSizeDelta({620, 300});
        // Covers 90 to 710 from the panel's right edge and 140 to 440 from its top; the arrows and
        // bullets below are placed from these numbers.
        sr.SetAnchoredPosition({-90, -140});
        scroller.AddComponent<Image>().color = Color::FromBytes(12, 16, 26);
        // Cuts off the pages that lie outside the 620 x 300 frame, so neighbours of the current
        // page don't show over the panel.
        scroller.AddComponent<RectMask2D>();
        GameObject& pages = Controls::CreateUIObject("Pages", &scroller);
        RectTransform::Of(pages).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(pages).Stretch();
        const char* cityNames[3] = {"Kota 1", "Kota 2", "Kota 3"};
        // The order of creation is the page order, which the colours and the bullets follow. This
        // i hides the icon counter above.
        for (int i = 0; i < 3; ++i) {
            GameObject& page = Controls::CreateUIObject(cityNames[i], &pages);
            Image& card = page.AddComponent<Image>();
            card.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            card.type = Image::Type::Sliced;
            card.color = kPages[i];
            Text& name = Controls::CreateText(page, std::string("<b>") + cityNames[i] + "</b>", 40);
            RectTransform& nr = RectTransform::Of(name.gameObject());
            nr.SetAnchors({0, 0}, {1, 0});
            nr.SetPivot({0.5f, 0});
            nr.SetSizeDelta({-40, 70});
            // The name takes a strip from 16 to 86 above the page's bottom edge.
            nr.SetAnchoredPosition({0, 16});
            name.alignment = TextAnchor::MiddleCenter;
            if (i == 0) {
                s.logo = &Controls::CreateImage(page, "Logo", Picture("Sprites", "image.logo_quenxr"));
                // Takes the size from the picture, so the sprite has to be set first, as
                // CreateImage does.
                s.logo->SetNativeSize();
                RectTransform& lo = RectTransform::Of(s.logo->gameObject());
                lo.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                lo.SetPivot({0.5f, 0.5f});
                // Raised by 40 from the page's centre to leave room for the name below.
                lo.SetAnchoredPosition({0, 40});
            }
        }
        auto& view = scroller.AddComponent<ScrollRect>();
        // Set before the snap component is added and after the three pages were made, so that
        // component meets a complete scroll view.
        view.content = RectTransform::Of(pages);
        s.cities = &scroller.AddComponent<ScrollSnapBase>();
        // Places an icon button by its centre, 48 below the scroller's lower edge at -440. The
        // icon also goes into the name, as in "ArrowArrowLeft".
        auto arrow = [&](const char* icon, float x) -> GameObject& {
            Button& b = Controls::CreateIconButton(panel, icon, std::string("Arrow") + icon);
            RectTransform& r = RectTransform::Of(b.gameObject());
            r.SetAnchors({1, 1}, {1, 1});
            r.SetPivot({0.5f, 0.5f});
            r.SetAnchoredPosition({x, -488});
            return b.gameObject();
        };
        // The scroller's middle is at -90 - 620 / 2 = -400; the arrows sit 140 to either side of
        // it, at -540 and -260.
        s.cities->prevButton = arrow("ArrowLeft", -540);
        s.cities->nextButton = arrow("ArrowRight", -260);
        GameObject& dots = Controls::CreateUIObject("Bullets", &panel);
        RectTransform& dr = RectTransform::Of(dots);
        dr.SetAnchors({1, 1}, {1, 1});
        dr.SetPivot({0.5f, 0.5f});
        dr.SetSizeDelta({200, 40});
        // Same middle and height as the arrows, so the bullets lie centred between them.
        dr.SetAnchoredPosition({-400, -488});
        for (int i = 0; i < 3; ++i) {
            GameObject& dot = Controls::CreateUIObject("Bullet" + std::to_string(i), &dots);
            RectTransform::Of(dot).SetSizeDelta({28, 28});
            // Gives -50, 0 and 50, centred in the 200 wide strip for three bullets; another count
            // needs another start value.
            RectTransform::Of(dot).SetAnchoredPosition({-50.0f + 50.0f * i, 0});
            Image& look = dot.AddComponent<Image>();
            look.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            look.color = Color::FromBytes(90, 100, 120);
            GameObject& tick = Controls::CreateUIObject("On", &dot);
            // An inset of 5 on each side leaves a mark of 18 x 18 in the 28 x 28 bullet.
            RectTransform::Of(tick).Stretch(5, 5, 5, 5);
            Image& on = tick.AddComponent<Image>();
            on.sprite = Controls::StyleSprite(UIStyle::kRoundedSprite);
            on.color = UIStyle::kAccent;
            Toggle& toggle = dot.AddComponent<Toggle>();
            // Only the inner mark is tied to the toggle's state; the grey bullet around it stays
            // visible for pages that aren't current.
            toggle.graphic = on;
            s.bullets.push_back(&toggle);
        }
        // Assigned once the three bullets are in place as its children.
        s.cities->pagination = dots;

        // The car turned to three quarters in a view under the scroller.
        s.previewCamera = &BuildCarPreview();
        GameObject& previewObject = Controls::CreateUIObject("Car Preview", &panel);
        RectTransform& pr = RectTransform::Of(previewObject);
        pr.SetAnchors({1, 0}, {1, 0});
        pr.SetPivot({1, 0});
        pr.SetSizeDelta({700, 280});
        // Spans 50 to 750 from the right edge, that is from x 750 on, while the track list ends at
        // 700. Its top, 320 above the bottom edge, stays below the arrow row at 860 - 488 = 372.
        pr.SetAnchoredPosition({-50, 40});
        s.preview = &previewObject.AddComponent<CameraViewport>();
        s.preview->SetCamera(s.previewCamera);
        // Returned by value, which copies only pointers; the objects stay in the scene.
        return s;
    }
};

}  // namespace Engine::UI::Testing
