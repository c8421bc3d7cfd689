/*
 * Turns a variant's generated meshes into a tree of drawn parts under one root. As each part is
 * made, a reference to it goes into one of two components on the root: CarModelComponent takes the
 * parts that move or light up, CarCustomization the renderers and texts whose look can change.
 * Build therefore adds both components before any part.
 */
#include "content/car/CarModelTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/CarBody.h"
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
using Engine::Vector3;

// Creates a child of the given parent, with position in metres and rotation in degrees, both local
// to that parent.
GameObject& Part(GameObject& parent, std::string name, Vector3 position, Vector3 euler = {}) {
    GameObject& part = GameObject::Create(std::move(name), &parent.transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    return part;
}

// Gives the part its mesh and one material per sub-mesh, matched by position in the list. The
// returned renderer is what the customisation records point to.
Engine::MeshRenderer& Draw(GameObject& part, std::shared_ptr<Engine::Mesh> mesh,
                           std::vector<std::shared_ptr<Engine::Material>> materials) {
    part.AddComponent<Engine::MeshFilter>(std::move(mesh));
    return part.AddComponent<Engine::MeshRenderer>(std::move(materials));
}

}  // namespace

// The variant is captured by value because the builder runs later, when an object is made from the
// template.
Engine::ObjectTemplate CarModelTemplate::ForVariant(CarId variant) {
    return {std::string(Car::CarData::IdName(variant)), [variant](GameObject& root) { Build(root, variant); }};
}

void CarModelTemplate::Build(GameObject& root, CarId variant) {
    const CarTuning& tuning = CarTunings::For(variant);
    const CarBodyMeshes meshes = CarBody::For(variant);

    auto& parts = root.AddComponent<Car::CarModelComponent>();
    auto& look = root.AddComponent<Car::CarCustomization>();
    const auto paint = Engine::Material::Create("Paint");  // replaced by the stored colour in SetCar

    // One renderer for the whole shell: paint, glass, trim and lamps are its sub-meshes.
    GameObject& body = Part(root, "Body", {});
    // The materials must stay in the order of CarBodyMeshes::Slot. Swapping two of them would, for
    // example, draw the windows with the lamp material.
    auto& bodyRenderer =
        Draw(body, meshes.body,
             {paint, CarPaints::Glass(), CarPaints::Trim(), CarPaints::TailLamp(), CarPaints::HeadLamp()});
    // Records which renderer and slot carry the paint, so a colour change leaves glass, trim and
    // lamps alone.
    look.body.push_back({&bodyRenderer, CarBodyMeshes::Paint});

    auto& stripeRenderer = Draw(Part(root, "Stripes", {}), meshes.stripes, {CarPaints::Stripes()});
    look.decalsBody = {&stripeRenderer, 0};

    GameObject& rearLight = Part(root, "RearLight", {});
    Draw(rearLight, meshes.brakeLenses, {CarPaints::BrakeLight()});
    parts.rearLight = &rearLight;

    // Number plates: the text faces out of the car at both ends.
    for (const bool front : {false, true}) {
        // The rear plate keeps the car's axes and the front one is turned half round, so local -Z
        // points away from the car on both. The label's offset of -0.01 m then puts the number on
        // the outer side at either end.
        GameObject& plate = Part(root, front ? "PlateFront" : "PlateRear", front ? meshes.frontPlate : meshes.rearPlate,
                                 {0.0f, front ? 180.0f : 0.0f, 0.0f});
        Draw(plate, Engine::MeshFactory::Box({0.46f, 0.12f, 0.015f}), {CarPaints::Plate()});
        GameObject& label = Part(plate, "Number", {0.0f, 0.0f, -0.01f});
        auto& text = label.AddComponent<Engine::TextMesh>();
        text.characterSize = 0.08f;
        text.color = Engine::Color::Black();
        look.numberTexts.emplace_back(&text);
    }

    // Exhaust puffs at the pipe, fired on every gear shift.
    parts.exhausts.push_back(CarEffects::AddExhaust(Part(root, "Exhaust", meshes.exhaust)));

    // Wheels: the rim is slot 1 of the wheel mesh. They stand where the wheel colliders hang, so
    // the pivots the colliders turn them by sit at their centres.
    const Vector3 places[4] = {{-tuning.halfTrack, tuning.wheelRadius, tuning.frontAxle},
                               {tuning.halfTrack, tuning.wheelRadius, tuning.frontAxle},
                               {-tuning.halfTrack, tuning.wheelRadius, tuning.rearAxle},
                               {tuning.halfTrack, tuning.wheelRadius, tuning.rearAxle}};
    // Same order as places and WheelNames: front left, front right, rear left, rear right. The
    // loop pairs the three by index, so they have to change together.
    Engine::Ref<GameObject>* slots[4] = {&parts.frontLeftWheelTransform, &parts.frontRightWheelTransform,
                                         &parts.rearLeftWheelTransform, &parts.rearRightWheelTransform};
    for (int i = 0; i < 4; ++i) {
        GameObject& wheel = Part(root, std::string(WheelNames[i]), places[i]);
        // The four wheels share one mesh, and each has its own renderer. Trim fills the rim slot
        // until a rim material is set through the entry recorded below.
        auto& renderer = Draw(wheel, meshes.wheel, {CarPaints::Tyre(), CarPaints::Trim()});
        look.wheels.push_back({&renderer, 1});
        *slots[i] = &wheel;
    }
}

}  // namespace Zorvik::Content
