/*
 * Creates the run's managers as separate objects in the active scene, wires them together and
 * returns references to them. Templates come first, because the cone manager and the track builder
 * load theirs from the resources. After that a part is built before the ones that point to it:
 * cones and monuments before the track builder, the track builder before the run controller.
 */
#include "content/course/CourseRig.h"

#include "content/course/CourseArena.h"
#include "content/course/CourseTemplates.h"
#include "driving/core/DriftScoreManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/MonumentManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

namespace Zorvik::Content {

CourseRig CourseRig::Build() {
    Engine::ResourceRegistry& resources = Engine::Runtime::Current().Resources();
    const std::string conePath = Engine::ResourceRegistry::Join(CourseTemplates::Prefabs, CourseTemplates::Cone);
    // The cone stands for the whole set: Register adds all course templates in one go, so finding
    // this one means the others were added too. Code that registers a cone under this path by
    // itself must also register the rest, or the skid-mark line loaded below would be skipped
    // here.
    if (!resources.Contains<Engine::ObjectTemplate>(conePath)) CourseTemplates::Register(resources);

    CourseRig rig;
    // The restart hub wakes first: the run controller subscribes to it when it wakes.
    rig.resetManager = &Engine::GameObject::Create("ResetManager").AddComponent<Core::ResetManager>();

    Engine::GameObject& cones = Engine::GameObject::Create("ConeManager");
    Core::ConeManager& coneManager = cones.AddComponent<Core::ConeManager>();
    // An empty child that gives the cones a parent of their own, apart from the manager's object.
    coneManager.coneParent = &Engine::GameObject::Create("Cones", &cones.transform());
    coneManager.coneTemplate = resources.Load<Engine::ObjectTemplate>(conePath);
    rig.coneManager = &coneManager;

    Engine::GameObject& arena = CourseArena::Build();
    rig.arena = &arena;
    Core::MonumentManager& monuments =
        Engine::GameObject::Create("MonumentManager").AddComponent<Core::MonumentManager>();
    // The sign belongs to the arena, so the arena must be built before this link can be made.
    monuments.welcomeMonument = CourseArena::WelcomeSign(arena);
    rig.monumentManager = &monuments;

    Core::TrackSpawner& track = Engine::GameObject::Create("TrackSpawner").AddComponent<Core::TrackSpawner>();
    track.coneManager = &coneManager;
    track.monumentManager = &monuments;
    track.skidMarkLine =
        resources.Load<Engine::ObjectTemplate>(CourseTemplates::Prefabs, CourseTemplates::SkidMarkLine);
    rig.trackSpawner = &track;

    Core::GameManager& run = Engine::GameObject::Create("GameManager").AddComponent<Core::GameManager>();
    run.trackSpawner = &track;
    rig.gameManager = &run;

    // The last two parts get no links here; they are only created and handed back.
    rig.startManager = &Engine::GameObject::Create("StartManager").AddComponent<Core::StartManager>();
    rig.driftScoreManager = &Engine::GameObject::Create("DriftScoreManager").AddComponent<Core::DriftScoreManager>();
    return rig;
}

}  // namespace Zorvik::Content
