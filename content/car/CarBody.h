// The car's body as meshes: a loft of cross-sections along the car from each variant's side view
// (bonnet, cabin with its glass, boot), with lamps, bumpers and trim, a thin shell over its top
// that carries the stripe decals, the brake-light lenses and the wheel. Made once per variant and
// runtime. Car space: origin on the ground between the axles, +Z forward, +X right.
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "localdata/CarId.h"

namespace Zorvik::Content {

struct CarBodyMeshes {
    // Sub-meshes of the body, in the order of the materials it is drawn with.
    enum Slot { Paint = 0, Glass, Trim, TailLamp, HeadLamp, SlotCount };

    std::shared_ptr<Engine::Mesh> body;
    std::shared_ptr<Engine::Mesh> stripes;      // the decal shell: u across the car, v along it
    std::shared_ptr<Engine::Mesh> brakeLenses;  // both lenses, over the tail lamps
    std::shared_ptr<Engine::Mesh> wheel;        // tyre (sub-mesh 0) and rim (1), axle along X
    Engine::Vector3 rearPlate;                  // centre of the rear plate's face (m)
    Engine::Vector3 frontPlate;                 // and of the front one (m)
    Engine::Vector3 exhaust;                    // the pipe's open end (m)
    float wheelRadius = 0.0f;                   // drawn tyre radius (m)
};

class CarBody {
public:
    CarBody() = delete;

    // The variant's meshes, sized by its tuning (made on the first call of a runtime).
    static CarBodyMeshes For(CarId variant);
};

}  // namespace Zorvik::Content
