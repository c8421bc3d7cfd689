#include "driving/input/AcceleratorController.h"

#include "driving/controls/ControlButton.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Input {

float AcceleratorController::TiltVertical(float z) {
    if (z > 0.0f) return Engine::Mathf::Clamp(z * -verticalMultiplier, -1.0f, 0.0f);
    if (z < 0.0f) return Engine::Mathf::Clamp(z * -verticalMultiplier, 0.0f, 1.0f);
    return 0.0f;
}

void AcceleratorController::Start() { sensitivity = LocalData::PersistentLocalData::Settings().controlSensitivity; }

AcceleratorController::Values AcceleratorController::Read() {
    const Engine::Vector3 a = Engine::Input::Acceleration();
    Values v;
    v.horizontal = TiltHorizontal(a.x, sensitivity);
    v.vertical = TiltVertical(a.z);
    v.brake = brakeButton && brakeButton->IsClicking();
    v.handBrake = handBrakeButton && handBrakeButton->IsClicking();
    return v;
}

}  // namespace Zorvik::Input
