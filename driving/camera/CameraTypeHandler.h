// Marker component placed beside the camera view choice on screens; it has no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace Zorvik {

class CameraTypeHandler : public Engine::Behaviour {};

}  // namespace Zorvik
