/*
 * Each builder starts from the CarTuning defaults and overrides only what differs, so changing a
 * default also changes the cars that leave that field alone.
 */
#include "content/car/CarTunings.h"

namespace Zorvik::Content {

namespace {

// Quen XR: the low coupe.
CarTuning QuenXR() {
    CarTuning t;
    // Equal to the default, like the rest of this car, so editing the defaults edits it.
    t.mass = 800.0f;
    return t;
}

// Quen Lumo: the light hatchback, taller and shorter.
CarTuning QuenLumo() {
    CarTuning t;
    t.mass = 780.0f;
    t.centerOfMass = {0.0f, 0.34f, 0.0f};
    t.bodySize = {1.65f, 0.52f, 3.7f};
    t.bodyCenter = {0.0f, 0.5f, 0.0f};
    t.cabinSize = {1.45f, 0.55f, 2.0f};
    // Underside at 1.04 - 0.275 = 0.765 m, just above the body's top at 0.5 + 0.26 = 0.76 m.
    t.cabinCenter = {0.0f, 1.04f, -0.35f};
    t.frontAxle = 1.2f;
    t.rearAxle = -1.2f;
    t.halfTrack = 0.76f;
    t.cameraLookAt = {0.0f, 1.1f, 0.6f};
    return t;
}

// Quen Tovanel: the long saloon.
CarTuning QuenTovanel() {
    CarTuning t;
    t.mass = 840.0f;
    t.bodySize = {1.75f, 0.5f, 4.3f};
    t.bodyCenter = {0.0f, 0.46f, 0.0f};
    t.cabinSize = {1.45f, 0.4f, 2.1f};
    t.cabinCenter = {0.0f, 0.92f, -0.3f};
    t.frontAxle = 1.35f;
    t.rearAxle = -1.35f;
    t.halfTrack = 0.8f;
    t.cameraLookAt = {0.0f, 1.0f, 0.7f};
    return t;
}

}  // namespace

const CarTuning& CarTunings::For(CarId variant) {
    // Built on the first call and kept until exit, so callers may hold the reference.
    static const CarTuning xr = QuenXR();
    static const CarTuning lumo = QuenLumo();
    static const CarTuning tovanel = QuenTovanel();
    switch (variant) {
        case CarId::QuenLumo:
            return lumo;
        case CarId::QuenTovanel:
            return tovanel;
        case CarId::QuenXR:
            break;
    }
    return xr;
}

}  // namespace Zorvik::Content
