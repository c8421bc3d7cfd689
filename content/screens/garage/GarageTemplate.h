// The garage's template "menu/kustomisasi/kustomisasiCanvas": the preview area with its turntable,
// the five page tabs and the pages (variants, colours, rims, stripes, plate), and the 3D stage the
// preview car stands on, which only the garage's own camera sees.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Content {

class GarageTemplate {
public:
    GarageTemplate() = delete;

    static constexpr int kSortingOrder = 20;                                // above the lobby's background and header
    static constexpr int kPreviewLayer = 20;                                // objects of the preview stage
    static constexpr Engine::Vector3 kStagePosition{0.0f, -1000.0f, 0.0f};  // far below any scene (m)
    static constexpr Engine::Vector3 kCameraOffset{0.0f, 17.0f, -46.0f};    // from the turntable (m)
    static constexpr float kStartYaw = 215.0f;  // the turntable first shows the car's front three-quarters (degrees)
    static constexpr float kCameraFieldOfView = 34.0f;  // vertical (degrees)

    static void Register(Engine::ResourceRegistry& resources);
    static Engine::ObjectTemplate Make();
};

}  // namespace Zorvik::Content
