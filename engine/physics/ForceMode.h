// How a force or torque given to a rigid body is interpreted.
#pragma once

namespace Engine {

enum class ForceMode {
    Force,           // N (or N·m), over the next fixed step, scaled by 1 / mass
    Acceleration,    // m/s² (or rad/s²), over the next fixed step, mass ignored
    Impulse,         // N·s (or N·m·s), at once, scaled by 1 / mass
    VelocityChange,  // m/s (or rad/s), at once, mass ignored
};

}  // namespace Engine
