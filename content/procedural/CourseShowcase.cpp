/*
 * Builds a complete sample scene in the current runtime and hands back pointers to the objects a
 * caller may want to drive or inspect. Assets are registered first if needed, because the sign's
 * material is loaded by path further down. The road's centre line runs along x 96: the start gate,
 * the cone rows, the walls and the finish gate are all placed around it, so moving one means
 * moving the others.
 */
#include "content/procedural/CourseShowcase.h"

#include <cmath>

#include "content/procedural/CarModels.h"
#include "content/procedural/CityMonuments.h"
#include "content/procedural/CourseModels.h"
#include "content/procedural/GeneratedAssets.h"
#include "content/procedural/ModelKit.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"

namespace Zorvik::Content {

CourseShowcaseParts CourseShowcase::Build(int cityIndex) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::ResourceRegistry& resources = runtime.Resources();
    // One body paint stands for the whole set: if it is present, registration is taken as done.
    // The test relies on this variant and this colour both being in the Palette lists that
    // Register walks.
    if (!resources.Contains<Engine::Material>(GeneratedAssets::BodyMaterialFolder("QuenXR") + "/MAT_White")) {
        GeneratedAssets::Register(resources);
    }
    CourseShowcaseParts parts;
    Engine::RenderSettings& settings = runtime.Module<Engine::RenderModule>().Settings();
    settings.fog = true;
    settings.fogStart = 150.0f;
    settings.fogEnd = 700.0f;

    Engine::GameObject& sun = Engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({48, -35, 0});
    Engine::Light& light = sun.AddComponent<Engine::Light>();
    light.intensity = 1.05f;

    Engine::GameObject& ground = Engine::GameObject::Create("Ground");
    ground.transform().SetPosition({95, 0, 0});
    CourseModels::BuildGround(ground, 360, 320);

    // Two slalom rows down the straight, alternate cones offset to either side.
    for (int i = 0; i < kConeCount; ++i) {
        // Cones come in pairs sharing a z, 9 m between pairs. Cone 0 lands at x 93.7 and cone 1 at
        // 100.7, both at z -98; cones 2 and 3 shift the other way to 91.3 and 98.3 at z -89. The
        // last pair stands at z 28, short of the finish at 42.
        Engine::GameObject& cone = Engine::GameObject::Create("Cone");
        const int row = i % 2;
        const float z = -98.0f + 9.0f * static_cast<float>(i / 2);
        const float x = 96.0f + (row == 0 ? -3.5f : 3.5f) + ((i / 2) % 2 == 0 ? 1.2f : -1.2f);
        cone.transform().SetPosition({x, 0, z});
        CourseModels::BuildCone(cone).arrow->SetActive(false);
        parts.cones.push_back(&cone);
    }

    Engine::GameObject& start = Engine::GameObject::Create("M_Start");
    start.transform().SetPosition({96, 3, -110});
    CourseModels::BuildStartGate(start);
    Engine::GameObject& finish = Engine::GameObject::Create("M_Finish");
    finish.transform().SetPosition({96, 0, 42});
    CourseModels::BuildFinishGate(finish);

    Engine::GameObject& monument = Engine::GameObject::Create("Monument");
    monument.transform().SetPosition({-80, 0, 10});
    monument.transform().SetEulerAngles({0, 90, 0});
    CityMonuments::Build(monument, cityIndex);
    parts.monument = &monument;

    Engine::GameObject& sign = Engine::GameObject::Create("WelcomeSign");
    sign.transform().SetPosition({76, 0, -70});
    sign.transform().SetEulerAngles({0, 30, 0});
    Engine::MeshRenderer& face = CourseModels::BuildWelcomeSign(sign);
    // Welcome materials are numbered from 1 while cityIndex counts from 0, so index 0 loads MAT_1.
    // It replaces the blank face the builder left.
    face.SetSharedMaterial(
        resources.Load<Engine::Material>(GeneratedAssets::kWelcomeFolder, "MAT_" + std::to_string(cityIndex + 1)));

    for (float x : {84.0f, 108.0f}) {
        for (int k = 0; k < 4; ++k) {
            Engine::GameObject& wall = Engine::GameObject::Create("Wall");
            wall.SetLayer(8);
            wall.transform().SetPosition({x, 0, -88.0f + 34.0f * static_cast<float>(k)});
            parts.walls.push_back(&CourseModels::BuildWall(wall, 20.0f));
        }
    }

    Engine::GameObject& car = Engine::GameObject::Create("Car");
    car.transform().SetPosition({95, 0, -119});
    car.transform().SetEulerAngles({0, -6, 0});
    CarModelParts model = CarModels::Build(car, "QuenXR");
    for (Engine::TextMesh* plate : model.numberTexts) plate->SetText("B 1234 ZK");
    parts.car = &car;

    Engine::GameObject& cam = Engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({100.5f, 2.9f, -128.5f});
    cam.transform().LookAt({88.0f, 2.2f, -100.0f});
    parts.camera = &cam.AddComponent<Engine::Camera>();
    parts.camera->fieldOfView = 55.0f;
    // Well past the fog's end at 700 m, so the far cut falls where the scene has already faded
    // out.
    parts.camera->farClipPlane = 1200.0f;
    return parts;
}

}  // namespace Zorvik::Content
