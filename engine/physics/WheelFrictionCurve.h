// Grip of a tyre against slip: rises smoothly from zero to the extremum (flat there), falls
// smoothly to the asymptote (flat there) and stays flat beyond it. Force = Evaluate(|slip|) ×
// stiffness × load, opposing the slip.
#pragma once

namespace Engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;    // slip of peak grip (unit of the slip it is used with)
    float extremumValue = 1.0f;   // peak grip (force per newton of load)
    float asymptoteSlip = 0.8f;   // slip from which grip stays at the asymptote
    float asymptoteValue = 0.5f;  // grip while sliding (force per newton of load)
    float stiffness = 1.0f;       // factor on the whole curve

    // Grip (force per newton of load, stiffness not applied) at slip magnitude s >= 0.
    float Evaluate(float s) const {
        if (s <= 0.0f) return 0.0f;
        if (extremumSlip <= 0.0f) return s >= asymptoteSlip ? asymptoteValue : extremumValue;
        if (s < extremumSlip) {
            const float u = s / extremumSlip;  // quadratic rise: slope 2 × value / slip at 0, 0 at the peak
            return extremumValue * u * (2.0f - u);
        }
        if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip)
            return s >= asymptoteSlip ? asymptoteValue : extremumValue;
        const float v = (s - extremumSlip) / (asymptoteSlip - extremumSlip);  // smoothstep fall
        return extremumValue + (asymptoteValue - extremumValue) * v * v * (3.0f - 2.0f * v);
    }
};

}  // namespace Engine
