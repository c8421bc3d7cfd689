// The run's scene parts of a driving scene, built in the order they must wake (restart hub
// first) and wired to each other: run controller, start sequencer, course builder, cone
// manager, monument manager with the arena's welcome sign, drift scorer. The scene then sets
// the car spawner, the car camera and the audio player on the run controller.
#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Zorvik::Core {
class ConeManager;
class DriftScoreManager;
class GameManager;
class MonumentManager;
class ResetManager;
class StartManager;
class TrackSpawner;
}  // namespace Zorvik::Core

namespace Zorvik::Content {

struct CourseRig {
    Engine::Ref<Core::ResetManager> resetManager;
    Engine::Ref<Core::GameManager> gameManager;
    Engine::Ref<Core::StartManager> startManager;
    Engine::Ref<Core::TrackSpawner> trackSpawner;
    Engine::Ref<Core::ConeManager> coneManager;
    Engine::Ref<Core::MonumentManager> monumentManager;
    Engine::Ref<Core::DriftScoreManager> driftScoreManager;
    Engine::Ref<Engine::GameObject> arena;

    // Registers the course templates when missing, then builds the parts in the active scene.
    static CourseRig Build();
};

}  // namespace Zorvik::Content
