// Puts the current city's welcome-sign material on the sign and places the stage's monument.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class MeshRenderer;
}

namespace Zorvik::Core {

class MonumentManager : public Engine::Behaviour {
public:
    // Material "MAT_" + the stage number of stageId on the welcome sign.
    void SetWelcomeMonument(int stageId);
    // The template "prefab.monument_" + the stage id's name, when there is one.
    void SetMonument(int stageId);
    void Init(int stageId);

    // The placed monument, or null.
    Engine::GameObject* Monument() const { return monument.Get(); }

    static constexpr Engine::Vector3 monumentPosition{-80.0f, 0.0f, 10.0f};  // world (m)
    static constexpr float monumentYaw = 90.0f;                              // (degrees)

    // Scene settings.
    Engine::Ref<Engine::MeshRenderer> welcomeMonument;  // the welcome sign

private:
    Engine::Ref<Engine::GameObject> monument;  // placed by SetMonument
};

}  // namespace Zorvik::Core
