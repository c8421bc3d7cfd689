/*
 * Loads a stage's sign material and monument template by names built from the stage id and applies
 * them to the scene. A resource that does not load ends its step early, leaving the sign as it was
 * or the course without a monument.
 */
#include "driving/course/MonumentManager.h"

#include <string>

#include "driving/core/GameManager.h"
#include "driving/course/MenumentPath.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Core {

namespace {
using Quillfen::Utility::ResourceManager;
}

void MonumentManager::SetWelcomeMonument(int stageId) {
    const std::string name = "MAT_" + std::to_string(GameManager::StageNumber(stageId));
    auto material = ResourceManager::Load<Engine::Material>(ResourceManager::AssetSource::Resource,
                                                            MenumentPath::Materials::Main, name);
    if (!material) return;
    if (Engine::MeshRenderer* sign = welcomeMonument.Get()) sign->SetMaterial(std::move(material));
}

void MonumentManager::SetMonument(int stageId) {
    const std::string name = "prefab.monument_" + Stage::StageIdUtil::AsString(static_cast<Stage::StageId>(stageId));
    auto found =
        ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource, MenumentPath::Main, name);
    if (!found) return;
    // Each call adds a monument under this object and the reference moves to the newest, so it is
    // meant to run once per course.
    monument = &Engine::Instantiate(*found, monumentPosition, Engine::Quaternion::Euler(0.0f, monumentYaw, 0.0f),
                                    &transform());
}

// The same two steps that TrackSpawner::LoadTrack calls one by one; use one way or the other.
void MonumentManager::Init(int stageId) {
    SetWelcomeMonument(stageId);
    SetMonument(stageId);
}

}  // namespace Zorvik::Core
