#include "content/car/CarModelTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/CarEffects.h"
#include "content/car/CarPaints.h"
#include "content/car/CarTunings.h"
#include "driving/car/CarCustomization.h"
#include "driving/car/CarData.h"
#include "driving/car/CarModelComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace Zorvik::Content {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Side view of a variant, in metres above the ground: the roof line from the nose back to the tail
// (x along the half length, 1 the nose), the sill height, the side windows, and the roof where the
// stripes lie.
struct Silhouette {
    std::vector<Vector2> top;
    float sill;
    std::vector<Vector2> glass;
    float roofHeight;
    float roofFront;  // along the half length
    float roofRear;
};

Silhouette SilhouetteOf(CarId variant) {
    switch (variant) {
        case CarId::QuenLumo:  // tall hatchback
            return {{{1.0f, 0.56f}, {0.66f, 0.72f}, {0.3f, 0.8f}, {0.02f, 1.32f}, {-0.86f, 1.34f}, {-1.0f, 1.0f}},
                    0.26f,
                    {{0.26f, 0.84f}, {0.0f, 1.25f}, {-0.82f, 1.27f}, {-0.95f, 1.02f}},
                    1.34f,
                    0.0f,
                    -0.84f};
        case CarId::QuenTovanel:  // long saloon
            return {{{1.0f, 0.52f},
                     {0.6f, 0.68f},
                     {0.28f, 0.74f},
                     {0.02f, 1.12f},
                     {-0.45f, 1.14f},
                     {-0.72f, 0.8f},
                     {-1.0f, 0.76f}},
                    0.24f,
                    {{0.25f, 0.77f}, {0.0f, 1.06f}, {-0.43f, 1.08f}, {-0.68f, 0.82f}},
                    1.14f,
                    0.0f,
                    -0.43f};
        case CarId::QuenXR:  // low coupe
            break;
    }
    return {{{1.0f, 0.5f},
             {0.62f, 0.65f},
             {0.25f, 0.71f},
             {-0.05f, 1.06f},
             {-0.45f, 1.08f},
             {-0.82f, 0.78f},
             {-1.0f, 0.74f}},
            0.24f,
            {{0.22f, 0.74f}, {-0.06f, 1.0f}, {-0.43f, 1.02f}, {-0.76f, 0.8f}},
            1.08f,
            -0.05f,
            -0.45f};
}

// The body's outline in metres (x forward): the sill from tail to nose with an arch over each
// axle, then the roof line back to the tail.
std::vector<Vector2> BodyOutline(const Silhouette& shape, float halfLength, float rearAxle, float frontAxle,
                                 float wheelCentre, float archRadius) {
    constexpr int kArchSteps = 10;
    std::vector<Vector2> out{{-halfLength, shape.sill}};
    for (float axle : {rearAxle, frontAxle}) {
        const float rise = shape.sill - wheelCentre;
        const float half = std::sqrt(std::max(archRadius * archRadius - rise * rise, 0.0f));
        const float start = std::atan2(rise, -half);  // angle of the arch's tail end
        const float end = std::atan2(rise, half);
        for (int i = 0; i <= kArchSteps; ++i) {
            const float a = start + (end - start) * static_cast<float>(i) / kArchSteps;
            out.push_back({axle + archRadius * std::cos(a), wheelCentre + archRadius * std::sin(a)});
        }
    }
    out.push_back({halfLength, shape.sill});
    for (const Vector2& p : shape.top) out.push_back({p.x * halfLength, p.y});
    return out;
}

GameObject& Part(GameObject& parent, std::string name, Vector3 position, Vector3 euler = {}) {
    GameObject& part = GameObject::Create(std::move(name), &parent.transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    return part;
}

Engine::MeshRenderer& Draw(GameObject& part, std::shared_ptr<Engine::Mesh> mesh,
                           std::vector<std::shared_ptr<Engine::Material>> materials) {
    part.AddComponent<Engine::MeshFilter>(std::move(mesh));
    return part.AddComponent<Engine::MeshRenderer>(std::move(materials));
}

// Outline points scaled to the car: x along the half length.
std::vector<Vector2> Scaled(const std::vector<Vector2>& outline, float halfLength) {
    std::vector<Vector2> out;
    out.reserve(outline.size());
    for (const Vector2& p : outline) out.push_back({p.x * halfLength, p.y});
    return out;
}

}  // namespace

Engine::ObjectTemplate CarModelTemplate::ForVariant(CarId variant) {
    return {std::string(Car::CarData::IdName(variant)), [variant](GameObject& root) { Build(root, variant); }};
}

void CarModelTemplate::Build(GameObject& root, CarId variant) {
    const CarTuning& tuning = CarTunings::For(variant);
    const Silhouette shape = SilhouetteOf(variant);
    const float halfLength = tuning.bodySize.z * 0.5f;
    const float width = tuning.bodySize.x;
    const float wheelCentre = tuning.wheelRadius;  // car space, at rest
    const float ground = 0.0f;

    auto& parts = root.AddComponent<Car::CarModelComponent>();
    auto& look = root.AddComponent<Car::CarCustomization>();
    const auto paint = Engine::Material::Create("Paint");  // replaced by the stored colour in SetCar

    // The body's silhouette is extruded across the car's width, its length along +Z.
    GameObject& body = Part(root, "Body", {}, {0.0f, -90.0f, 0.0f});
    const auto outline =
        BodyOutline(shape, halfLength, tuning.rearAxle, tuning.frontAxle, wheelCentre, tuning.wheelRadius + 0.05f);
    auto& bodyRenderer = Draw(body, Engine::MeshFactory::Extrude(outline, width), {paint});
    look.body.push_back({&bodyRenderer, 0});
    GameObject& glass = Part(root, "Glass", {}, {0.0f, -90.0f, 0.0f});
    Draw(glass, Engine::MeshFactory::Extrude(Scaled(shape.glass, halfLength), width + 0.02f), {CarPaints::Glass()});

    GameObject& stripes =
        Part(root, "Stripes",
             {0.0f, ground + shape.roofHeight + 0.006f, (shape.roofFront + shape.roofRear) * 0.5f * halfLength});
    auto& stripeRenderer =
        Draw(stripes,
             Engine::MeshFactory::Box({width * 0.6f, 0.01f, (shape.roofFront - shape.roofRear) * halfLength * 0.95f}),
             {CarPaints::Stripes()});
    look.decalsBody = {&stripeRenderer, 0};

    // Lights and trim.
    const float tail = -halfLength - 0.02f;
    const float nose = halfLength + 0.02f;
    const float lampHeight = ground + 0.55f;
    for (float side : {-1.0f, 1.0f}) {
        Draw(Part(root, side < 0 ? "TailLampLeft" : "TailLampRight", {side * width * 0.33f, lampHeight, tail}),
             Engine::MeshFactory::Box({0.34f, 0.1f, 0.04f}), {CarPaints::TailLamp()});
        Draw(Part(root, side < 0 ? "HeadLampLeft" : "HeadLampRight", {side * width * 0.33f, ground + 0.45f, nose}),
             Engine::MeshFactory::Box({0.32f, 0.1f, 0.04f}), {CarPaints::HeadLamp()});
    }
    GameObject& rearLight = Part(root, "RearLight", {0.0f, lampHeight, tail - 0.01f});
    Draw(rearLight, Engine::MeshFactory::Box({width * 0.82f, 0.07f, 0.03f}), {CarPaints::BrakeLight()});
    parts.rearLight = &rearLight;
    Draw(Part(root, "BumperFront", {0.0f, ground + 0.3f, halfLength - 0.05f}),
         Engine::MeshFactory::Box({width + 0.04f, 0.12f, 0.16f}), {CarPaints::Trim()});
    Draw(Part(root, "BumperRear", {0.0f, ground + 0.3f, -halfLength + 0.05f}),
         Engine::MeshFactory::Box({width + 0.04f, 0.12f, 0.16f}), {CarPaints::Trim()});

    // Number plates: the text faces out of the car at both ends.
    const float plateHeight = ground + 0.36f;
    for (const bool front : {false, true}) {
        const float z = front ? nose + 0.015f : tail - 0.015f;
        GameObject& plate =
            Part(root, front ? "PlateFront" : "PlateRear", {0.0f, plateHeight, z}, {0.0f, front ? 180.0f : 0.0f, 0.0f});
        Draw(plate, Engine::MeshFactory::Box({0.5f, 0.12f, 0.015f}), {CarPaints::Plate()});
        GameObject& label = Part(plate, "Number", {0.0f, 0.0f, -0.01f});
        auto& text = label.AddComponent<Engine::TextMesh>();
        text.characterSize = 0.08f;
        text.color = Engine::Color::Black();
        look.numberTexts.emplace_back(&text);
    }

    // Exhaust puffs at the tail, fired on every gear shift.
    GameObject& exhaust = Part(root, "Exhaust", {-width * 0.3f, ground + 0.2f, tail - 0.05f});
    parts.exhausts.push_back(CarEffects::AddExhaust(exhaust));

    // Wheels: the rim is slot 1 of the wheel mesh.
    const auto wheelMesh = Engine::MeshFactory::Wheel(tuning.wheelRadius, tuning.wheelWidth);
    const Vector3 places[4] = {{-tuning.halfTrack, wheelCentre, tuning.frontAxle},
                               {tuning.halfTrack, wheelCentre, tuning.frontAxle},
                               {-tuning.halfTrack, wheelCentre, tuning.rearAxle},
                               {tuning.halfTrack, wheelCentre, tuning.rearAxle}};
    Engine::Ref<GameObject>* slots[4] = {&parts.frontLeftWheelTransform, &parts.frontRightWheelTransform,
                                         &parts.rearLeftWheelTransform, &parts.rearRightWheelTransform};
    for (int i = 0; i < 4; ++i) {
        GameObject& wheel = Part(root, std::string(WheelNames[i]), places[i]);
        auto& renderer = Draw(wheel, wheelMesh, {CarPaints::Tyre(), CarPaints::Trim()});
        look.wheels.push_back({&renderer, 1});
        *slots[i] = &wheel;
    }
}

}  // namespace Zorvik::Content
