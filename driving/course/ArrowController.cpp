/*
 * Turns toward a target chosen anew every frame, then takes over the parent's x and z while
 * keeping the height captured in Start.
 */
#include "driving/course/ArrowController.h"

#include "driving/core/GameManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"

namespace Zorvik::Core {

void ArrowController::Start() { fixedPosition = transform().Position(); }

void ArrowController::Update() {
    const GameManager* run = GameManager::Instance();
    const TrackSpawner* track = run ? run->trackSpawner.Get() : nullptr;
    if (track) {
        const Engine::GameObject* target = nullptr;
        if (!track->isStillOnConeDetection) {
            target = track->FinishPoint();
        } else if (const ConeManager* cones = track->coneManager.Get()) {
            target = cones->spawnedRoadHelper.Get();
        }
        // Without a target, for instance before the road guide exists, the arrow keeps its
        // rotation.
        if (target) {
            transform().LookAt(target->transform().Position());
            transform().Rotate({0.0f, modelYaw, 0.0f});
        }
    }
    if (const Engine::Transform* parent = transform().Parent()) {
        // The world position is set, so the parent's rises and dips do not reach the arrow.
        const Engine::Vector3 follow = parent->Position();
        transform().SetPosition({follow.x, fixedPosition.y, follow.z});
    }
}

}  // namespace Zorvik::Core
