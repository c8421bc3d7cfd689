// The small 3D models of the stage overview, "Prefabs/StageOverview/<id>" for every quick stage
// and competition track: the course of that stage's definition (ground, cones in their order
// joined by the racing line, start and finish) and the city's monument, scaled to a table-top
// model about kModelSize across.
#pragma once

#include "engine/core/ObjectTemplate.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class StageOverviewModels {
public:
    StageOverviewModels() = delete;

    static constexpr float kModelSize = 10.0f;  // the course's larger side in the model (m)

    // The model of a stage id (its definition read from the stage data).
    static Engine::ObjectTemplate Make(int stageId);
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
