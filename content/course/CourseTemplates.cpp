/*
 * Describes each course object as a template: a name and a build function that fills an empty root
 * object. The Make functions create materials and sounds once, at registration, and the build
 * function captures them, so all objects built from one template share them. Register stores the
 * templates and the welcome-sign materials in the resources; nothing appears in a scene until a
 * template is built. The guide arrow is the exception: it is not registered but added to a car,
 * directly or by wrapping the car's own template.
 */
#include "content/course/CourseTemplates.h"

#include "content/procedural/CourseModels.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/course/CityBackdrop.h"
#include "content/course/CourseMonuments.h"
#include "content/course/CoursePart.h"
#include "content/course/CourseScenery.h"
#include "content/procedural/ContactShadow.h"
#include "driving/course/ArrowController.h"
#include "driving/course/Cone.h"
#include "driving/course/ConeDetector.h"
#include "driving/course/FinishLine.h"
#include "driving/course/MenumentPath.h"
#include "driving/course/MonumentManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Content {

namespace {

using Engine::Color;
using Engine::Material;
using Engine::ObjectTemplate;
using Engine::Vector3;

// Tied to the finish test's half width, so the posts stand exactly at the two ends of the line
// being tested.
constexpr float kGateHalfWidth = CourseTemplates::finishHalfWidth;
constexpr float kPostHeight = 4.0f;    // gate posts (m)
constexpr float kPostWidth = 0.4f;     // (m)
constexpr float kBannerHeight = 1.0f;  // (m)
constexpr float kSkidWidth = 0.16f;    // one tyre's mark (m)
constexpr float kHitVolume = 0.7f;     // cone hit sound (0..1)

// Welcome-sign colour of each city, by stage number 1..7.
const Color kWelcomeColors[CourseMonuments::CityCount] = {
    Color::FromBytes(200, 40, 40),  Color::FromBytes(40, 110, 190), Color::FromBytes(230, 140, 30),
    Color::FromBytes(120, 70, 160), Color::FromBytes(40, 150, 110), Color::FromBytes(210, 180, 40),
    Color::FromBytes(30, 160, 190),
};

// Takes the template by value and moves it into shared storage, so the registry's copy does not
// depend on the caller's.
void Add(Engine::ResourceRegistry& resources, std::string_view name, ObjectTemplate objectTemplate) {
    resources.Register<ObjectTemplate>(Engine::ResourceRegistry::Join(CourseTemplates::Prefabs, name),
                                       std::make_shared<ObjectTemplate>(std::move(objectTemplate)));
}

// Two posts and a banner across; the posts stand gateHalfWidth out on either side.
void AddGate(Engine::GameObject& root, float groundY, std::shared_ptr<Material> posts,
             std::shared_ptr<Material> banner) {
    auto post = CoursePart::Box({kPostWidth, kPostHeight, kPostWidth});
    // Boxes are centred on their origin, so a post is raised by half its height to stand on the
    // ground: with groundY -3 its centre is at -1 and its top at 1.
    const float postY = groundY + kPostHeight * 0.5f;
    CoursePart::Add(root, "PostLeft", post, posts, {-kGateHalfWidth, postY, 0});
    CoursePart::Add(root, "PostRight", post, posts, {kGateHalfWidth, postY, 0});
    // One post width is added so the banner ends flush with the posts' outer faces: 12.4 m across
    // for posts centred at -6 and 6. Its top is level with the post tops, which leaves 3 m clear
    // beneath it.
    CoursePart::Add(root, "Banner", CoursePart::Box({kGateHalfWidth * 2 + kPostWidth, kBannerHeight, 0.2f}), banner,
                    {0, groundY + kPostHeight - kBannerHeight * 0.5f, 0});
}

ObjectTemplate MakeStartGate() {
    auto posts = CoursePart::MakeMaterial("GatePost", Color::FromBytes(60, 60, 66));
    auto banner = CoursePart::MakeMaterial("StartBanner", Color::FromBytes(30, 160, 70));
    // The course builder lifts the gate 3 m after placing it, so its ground lies 3 m below.
    return {std::string(CourseTemplates::StartGate), [posts, banner](Engine::GameObject& root) {
                AddGate(root, -3.0f, posts, banner);
                CourseScenery::AddStartBox(root, -3.0f, kGateHalfWidth);
            }};
}

ObjectTemplate MakeFinishGate() {
    auto posts = CoursePart::MakeMaterial("GatePost", Color::FromBytes(60, 60, 66));
    auto banner = CoursePart::MakeMaterial("FinishBanner", Color::FromBytes(230, 230, 230));
    return {std::string(CourseTemplates::FinishGate), [posts, banner](Engine::GameObject& root) {
                auto& line = root.AddComponent<Core::FinishLine>();
                // Both points are in the gate's own space, 1 m above its ground, so the tested
                // line moves and turns with the gate.
                line.origin = {-kGateHalfWidth, CourseTemplates::finishTestHeight, 0};
                line.end = {kGateHalfWidth, CourseTemplates::finishTestHeight, 0};
                // This gate's origin is on the ground, unlike the start gate's.
                AddGate(root, 0.0f, posts, banner);
            }};
}

ObjectTemplate MakeRoadHelper() {
    return {std::string(CourseTemplates::RoadHelper),
            [](Engine::GameObject& root) { CourseModels::BuildRoadHelper(root); }};
}

// A short hollow knock: a low tone falling in pitch under a fast decay.
std::shared_ptr<Engine::AudioClip> HitClip() {
    constexpr int rate = 22050;              // (Hz)
    // Whole-number arithmetic: 22050 * 18 / 100 gives 3969 frames. Multiplying first keeps the
    // fraction from being cut to zero.
    constexpr int frames = rate * 18 / 100;  // 0.18 s
    std::vector<float> samples(frames);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The phase is summed step by step because the pitch changes, from 220 Hz at the start to
        // about 130 Hz at 0.18 s. Taking the sine of the current pitch times t instead would make
        // the tone fall twice as fast.
        phase += 2.0 * std::numbers::pi * (220.0 - 500.0 * t) / rate;
        // The decay leaves under 1% of the level at the last frame, so the clip ends without an
        // audible click. The factor 0.8 keeps samples inside -1..1.
        samples[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 28.0) * 0.8);
    }
    return Engine::AudioClip::Create("SFX.ConeHit", 1, rate, std::move(samples));
}

ObjectTemplate MakeCone() {
    auto orange = CoursePart::MakeMaterial("Cone", Color::FromBytes(245, 110, 20));
    auto marker = CoursePart::MakeMaterial("ConeArrow", Color(1, 1, 1, 0.8f), true);
    // Made once here, so every cone plays the same clip instead of synthesising its own.
    auto hit = HitClip();
    return {std::string(CourseTemplates::Cone), [orange, marker, hit](Engine::GameObject& root) {
                constexpr float h = CourseTemplates::coneHeight;
                constexpr float r = CourseTemplates::coneBaseRadius;
                root.AddComponent<Engine::Rigidbody>();
                // The box is as wide as the cone's base and raised by half its height, so the
                // root's origin is the point where the cone meets the road.
                root.AddComponent<Engine::BoxCollider>(Vector3{r * 2, h, r * 2}, Vector3{0, h * 0.5f, 0});
                auto& cone = root.AddComponent<Core::Cone>();
                // Touches the ground only once the cone lies down.
                Engine::GameObject& head = Engine::GameObject::Create("Head", &root.transform());
                head.transform().SetLocalPosition({0, h, 0});
                // Upright, the sphere's lowest point is 0.75 - 0.25 = 0.5 m above the road. Lying
                // on its side, the cone's axis is about 0.22 m up, so the 0.25 m sphere dips below
                // the surface and the trigger fires. A head radius of no more than the base radius
                // would break this.
                head.AddComponent<Engine::SphereCollider>(CourseTemplates::coneHeadRadius).SetIsTrigger(true);
                cone.headPosition = &head;
                cone.body = &CoursePart::Add(root, "Body", CoursePart::Cone(r, 0.03f, h), orange, {0, 0, 0});
                // A cone mesh stands on its base, so the half turn about X makes it point down
                // from its origin: the base is at 1.35 m and the tip at 0.95 m, 0.2 m above the
                // cone's head.
                cone.arrow = &CoursePart::Add(root, "Arrow", CoursePart::Cone(0.2f, 0.0f, 0.4f), marker,
                                              {0, h + 0.6f, 0}, {180, 0, 0});
                ContactShadow::Add(root.transform(), r * 6.0f, r * 6.0f, 0.55f);
                auto& sound = root.AddComponent<Engine::AudioSource>();
                sound.SetClip(hit);
                sound.SetVolume(kHitVolume);
                cone.hitSound = &sound;
            }};
}

ObjectTemplate MakeConeDetector() {
    return {std::string(CourseTemplates::ConeDetector), [](Engine::GameObject& root) {
                constexpr float s = CourseTemplates::detectorSize;
                // Raised by half its height, so it covers the space from the ground up to 2 m. As
                // a trigger it reports what is inside without blocking it.
                root.AddComponent<Engine::BoxCollider>(Vector3{s, 2.0f, s}, Vector3{0, 1.0f, 0}).SetIsTrigger(true);
                root.AddComponent<Core::ConeDetector>();
            }};
}

ObjectTemplate MakeSkidMarkLine() {
    // Partly see-through, so the road shows under the mark, and unlit, so its darkness does not
    // change with the light.
    auto rubber = CoursePart::MakeMaterial("SkidMark", Color(0.04f, 0.04f, 0.045f, 0.6f), true, false);
    return {std::string(CourseTemplates::SkidMarkLine),
            [rubber](Engine::GameObject& root) { CoursePart::AddFlatLine(root, kSkidWidth, rubber); }};
}

void RegisterMonuments(Engine::ResourceRegistry& resources) {
    for (Stage::StageId id : Stage::StageIdUtil::Values()) {
        if (id == Stage::StageId::NONE) continue;
        const std::string name = "prefab.monument_" + Stage::StageIdUtil::AsString(id);
        // Worked out now and captured by value, since the build function runs long after this loop
        // has ended.
        const int city = CourseMonuments::CityOf(static_cast<int>(id));
        resources.Register<ObjectTemplate>(Engine::ResourceRegistry::Join(Core::MenumentPath::Main, name),
                                           std::make_shared<ObjectTemplate>(ObjectTemplate{
                                               name, [city](Engine::GameObject& root) {
                                                   CourseMonuments::Build(root, city);
                                                   // The course's own monument brings its city
                                                   // around the arena; a model of it (the stage
                                                   // overview's) comes alone.
                                                   const Engine::Transform* at = root.transform().Parent();
                                                   // Only the direct parent is checked, so the monument
                                                   // must already hang under the manager's object when
                                                   // it is built. Built without a parent, or with
                                                   // another object in between, it gets no city around
                                                   // it.
                                                   if (at && at->gameObject().GetComponent<Core::MonumentManager>())
                                                       CityBackdrop::Add(root.transform(), city);
                                               }}));
    }
}

void RegisterWelcomeMaterials(Engine::ResourceRegistry& resources) {
    // Names count from 1 and the colour table from 0: MAT_1 takes the first colour and MAT_7 the
    // last.
    for (int n = 1; n <= CourseMonuments::CityCount; ++n) {
        const std::string name = "MAT_" + std::to_string(n);
        CoursePart::RegisterMaterial(resources,
                                     Engine::ResourceRegistry::Join(Core::MenumentPath::Materials::Main, name),
                                     CoursePart::MakeMaterial(name, kWelcomeColors[n - 1]));
    }
}

}  // namespace

// Keeps the car's name, so the result can stand in for the original template. The car is built
// first and the arrow added to it; a template without a build function yields just the arrow.
Engine::ObjectTemplate CourseTemplates::WithGuideArrow(Engine::ObjectTemplate car) {
    return {car.name, [build = std::move(car.build)](Engine::GameObject& root) {
                if (build) build(root);
                AddGuideArrow(root);
            }};
}

// Makes a new material on each call, so recolouring one car's arrow leaves the others alone.
Engine::GameObject& CourseTemplates::AddGuideArrow(Engine::GameObject& car) {
    auto glow = CoursePart::MakeMaterial("GuideArrow", Color(0.2f, 0.95f, 0.35f, 0.85f), true, false);
    Engine::GameObject& arrow = Engine::GameObject::Create(std::string(GuideArrow), &car.transform());
    arrow.transform().SetLocalPosition(guideArrowOffset);
    // The controller turns the arrow so that its left points the way: the tip lies along -X. A
    // flat chevron on a shaft, read from the chase camera just above and behind it.
    constexpr float l = guideArrowLength;
    constexpr float bar = 0.75f;             // each arm of the chevron (m)
    constexpr float c = 0.766f, s = 0.643f;  // cos and sin of the arms' 40 degrees
    // The arrow is centred on its own origin, so the tip is at x = -0.8 for a length of 1.6.
    const Vector3 tip{-l * 0.5f, 0.0f, 0.0f};
    const auto arm = CoursePart::Box({bar, 0.14f, 0.22f});
    // A box is placed by its centre, so each arm is moved half its length from the tip along its
    // own direction. This one is centred near (-0.51, 0, 0.24), and the turn about Y lines it up
    // with that offset. The position and the angle must change together, or the arms no longer
    // meet at the tip.
    CoursePart::Add(arrow, "ArmLeft", arm, glow, tip + Vector3{c, 0.0f, s} * (bar * 0.5f), {0, -40, 0});
    CoursePart::Add(arrow, "ArmRight", arm, glow, tip + Vector3{c, 0.0f, -s} * (bar * 0.5f), {0, 40, 0});
    // The shaft is 1.36 m long and shifted back by 0.12, so it runs from x = -0.56 to the tail at
    // 0.8 and stops short of the tip, where the arms meet.
    CoursePart::Add(arrow, "Shaft", CoursePart::Box({l * 0.85f, 0.14f, 0.22f}), glow, {l * 0.075f, 0.0f, 0.0f});
    arrow.AddComponent<Core::ArrowController>();
    return arrow;
}

// Each call makes new templates, materials and a new hit sound, so callers check for an existing
// registration first, as the rig does.
void CourseTemplates::Register(Engine::ResourceRegistry& resources) {
    Add(resources, StartGate, MakeStartGate());
    Add(resources, FinishGate, MakeFinishGate());
    Add(resources, RoadHelper, MakeRoadHelper());
    Add(resources, Cone, MakeCone());
    Add(resources, ConeDetector, MakeConeDetector());
    Add(resources, SkidMarkLine, MakeSkidMarkLine());
    RegisterMonuments(resources);
    RegisterWelcomeMaterials(resources);
}

}  // namespace Zorvik::Content
